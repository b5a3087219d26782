// ParentalGate: the grown-ups' gate that stands before a store page. It names four digits in
// words in the parent's language ("five two eight one") and shows ten number keys: a grown-up
// taps the digits in a few seconds, a child who cannot read cannot. A wrong key says so and
// asks for a new number; a tap beside the card or the close button shuts it without opening
// anything. When the page cannot be opened, the card says so instead of leaving silently.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

class ParentalGate : public engine::Layer {
 public:
  static constexpr int kDigits = 4;

  // Opens a gate over the scene `screen` stands in; the right answer opens `url`.
  static std::shared_ptr<ParentalGate> open(engine::Node& screen, std::string url);
  // Opens `url` with no question; when it cannot be opened, a card over the screen says so
  // (and is returned).
  static std::shared_ptr<ParentalGate> openPage(engine::Node& screen, const std::string& url);
  // "five  two  eight  one", in the language of `code` (English where the game has no words).
  static std::string inWords(const std::vector<int>& digits, const std::string& code);
  // The parent's language: the one the game was launched in (--lang, the system's, or the one
  // the host stored).
  static std::string language();

  // Shuts the gate without passing.
  void shut();
  bool isOpen() const { return open_; }
  // Whether the card now tells that the page could not be opened.
  bool toldPageNotOpened() const { return notice_; }

  // What a grown-up reads, and what they tap.
  const std::vector<int>& answer() const { return answer_; }
  engine::Sprite* key(int digit) const { return keys_[digit].get(); }
  engine::Sprite* closeButton() const { return close_.get(); }
  engine::Sprite* card() const { return card_.get(); }
  engine::Label* prompt() const { return prompt_.get(); }
  engine::Label* question() const { return words_.get(); }

 private:
  bool build(std::string url);
  void touched(engine::Vec2 world);
  void press(int digit);
  void ask();
  void showEntered();
  void tellPageNotOpened();

  std::string url_;
  std::vector<int> answer_, entered_;
  bool open_ = true;
  bool notice_ = false;
  engine::Handle<engine::Node> content_;
  engine::Handle<engine::Sprite> card_, close_;
  engine::Handle<engine::Sprite> keys_[10];
  engine::Handle<engine::Label> prompt_, words_, entry_;
};
