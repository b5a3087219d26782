// The in-game dialog's look (one table of button styles), layout and touch rules.
#include "desktop/game_dialog.h"

#include <array>

#include "desktop/rounded_panel.h"
#include "engine/render/texture.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

namespace desktop {
namespace {
using engine::Color4B;

constexpr const char* kFont = "Arial";
constexpr float kPanelWidth = 640, kPanelHeight = 440;
constexpr float kButtonWidth = 250, kButtonHeight = 130, kButtonGap = 40;
constexpr float kPressedScale = 0.93f;
constexpr Color4B kDim{0, 0, 0, 150};
constexpr Color4B kPanelFill{255, 251, 238, 255}, kPanelEdge{62, 146, 214, 255};
constexpr engine::Color3B kTitleColor{36, 78, 140}, kMessageColor{60, 60, 70};

// The buttons from left to right: the safe one first, the one that acts last.
struct ButtonStyle {
  int index;
  std::string engine::AlertRequest::*text;
  Color4B fill, edge;
};
constexpr std::array<ButtonStyle, 3> kButtonStyles = {{
    {engine::kAlertCancel,
     &engine::AlertRequest::cancelText,
     {96, 196, 96, 255},
     {50, 130, 50, 255}},
    {engine::kAlertOther,
     &engine::AlertRequest::otherText,
     {150, 160, 175, 255},
     {95, 105, 120, 255}},
    {engine::kAlertReturn,
     &engine::AlertRequest::returnText,
     {244, 132, 66, 255},
     {190, 80, 30, 255}},
}};

std::shared_ptr<engine::Sprite> panelSprite(float w, float h, int radius, int border, Color4B fill,
                                            Color4B edge, const std::string& name) {
  auto img = roundedPanel(static_cast<int>(w), static_cast<int>(h), radius, border, fill, edge);
  return engine::Sprite::createWithTexture(std::make_shared<engine::Texture>(img, name));
}

std::shared_ptr<engine::Label> label(const std::string& text, float size, engine::Color3B color,
                                     float width) {
  auto l = engine::Label::createWithSystemFont(text, kFont, size, {width, 0},
                                               engine::TextHAlignment::Center);
  l->setTextColor(color);
  return l;
}

}  // namespace

void GameDialog::open(const engine::AlertRequest& request, engine::Size design,
                      std::function<void(int)> answered) {
  request_ = request;
  answered_ = std::move(answered);
  buttons_.clear();
  pressed_.reset();
  root_ = engine::LayerColor::create(kDim);
  root_->setContentSize(design);
  root_->setName("dialog");
  engine::Vec2 c{design.width / 2, design.height / 2};

  auto panel =
      panelSprite(kPanelWidth, kPanelHeight, 44, 10, kPanelFill, kPanelEdge, "dialog panel");
  panel->setPosition(c);
  root_->addChild(panel);
  auto title = label(request.title, 54, kTitleColor, kPanelWidth - 60);
  title->setName("title");
  title->setPosition(c.x, c.y + kPanelHeight / 2 - 62);
  root_->addChild(title);
  auto message = label(request.message, 38, kMessageColor, kPanelWidth - 80);
  message->setName("message");
  message->setPosition(c.x, c.y + 40);
  root_->addChild(message);

  std::vector<const ButtonStyle*> shown;
  for (const auto& style : kButtonStyles)
    if (!(request.*style.text).empty()) shown.push_back(&style);
  float row = static_cast<float>(shown.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  float x = c.x - row / 2 + kButtonWidth / 2;
  for (const ButtonStyle* style : shown) {
    auto button =
        panelSprite(kButtonWidth, kButtonHeight, 36, 8, style->fill, style->edge, "dialog button");
    button->setName("button:" + std::to_string(style->index));
    button->setPosition(x, c.y - kPanelHeight / 2 + kButtonHeight / 2 + 34);
    auto text = label(request.*style->text, 56, engine::Color3B::white(), kButtonWidth - 20);
    text->setPosition(kButtonWidth / 2, kButtonHeight / 2);
    button->addChild(text);
    root_->addChild(button);
    buttons_.push_back({style->index, button});
    x += kButtonWidth + kButtonGap;
  }
}

void GameDialog::close() {
  root_.reset();
  buttons_.clear();
  pressed_.reset();
  answered_ = nullptr;
}

GameDialog::Button* GameDialog::buttonAt(engine::Vec2 p) {
  for (auto& b : buttons_)
    if (b.node->getBoundingBox().containsPoint(p)) return &b;
  return nullptr;
}

void GameDialog::touch(const runtime::ScriptEvent& e) {
  using Type = runtime::ScriptEvent::Type;
  if (!isOpen()) return;
  Button* under = buttonAt({e.x, e.y});
  if (e.type == Type::Down) pressed_ = under ? std::optional<int>(under->index) : std::nullopt;
  bool over = pressed_ && under && under->index == *pressed_;
  for (auto& b : buttons_) b.node->setScale(over && b.index == *pressed_ ? kPressedScale : 1);
  if (e.type == Type::Cancel) pressed_.reset();
  if (e.type != Type::Up) return;
  std::optional<int> chosen = over ? pressed_ : std::nullopt;
  pressed_.reset();
  if (chosen) answer(*chosen);
}

void GameDialog::safeAnswer() {
  for (const auto& style : kButtonStyles) {
    if (style.index == engine::kAlertReturn && buttons_.size() > 1) return;
    for (const auto& b : buttons_)
      if (b.index == style.index) return answer(b.index);
  }
}

void GameDialog::answer(int button) {
  if (!isOpen()) return;
  auto answered = std::move(answered_);
  close();  // first: the answer may open the next dialog
  if (answered) answered(button);
}

}  // namespace desktop
