// ParentalGate: the grown-ups' gate that stands before a store page. It names four digits in
// words ("five two eight one") and shows ten number keys: a grown-up taps the digits in a few
// seconds, a child who cannot read cannot, and a wrong key, a tap beside the card or the close
// button shuts it without opening anything.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

class ParentalGate : public engine::Layer {
 public:
  static constexpr int kDigits = 4;

  // Opens a gate over the scene `screen` stands in; `pass` runs once, after the right answer.
  static std::shared_ptr<ParentalGate> open(engine::Node& screen, std::function<void()> pass);
  // "five two eight one".
  static std::string inWords(const std::vector<int>& digits);

  // Shuts the gate without passing.
  void shut();
  bool isOpen() const { return open_; }

  // What a grown-up reads, and what they tap.
  const std::vector<int>& answer() const { return answer_; }
  engine::Sprite* key(int digit) const { return keys_[digit].get(); }
  engine::Sprite* closeButton() const { return close_.get(); }
  engine::Sprite* card() const { return card_.get(); }
  engine::Label* question() const { return words_.get(); }

 private:
  bool build(std::function<void()> pass);
  void touched(engine::Vec2 world);
  void press(int digit);
  void showEntered();

  std::function<void()> pass_;
  std::vector<int> answer_, entered_;
  bool open_ = true;
  engine::Handle<engine::Node> content_;
  engine::Handle<engine::Sprite> card_, close_;
  engine::Handle<engine::Sprite> keys_[10];
  engine::Handle<engine::Label> words_, entry_;
};
