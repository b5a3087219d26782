// The in-game dialog's look (one table of button styles), layout and touch rules.
#include "desktop/game_dialog.h"

#include <array>
#include <system_error>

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
  // Points at the field of the request that holds this button's text; a request that leaves the
  // field empty gets no such button.
  std::string engine::AlertRequest::*text;
  Color4B fill, edge;
};
// The dialog's panel, then one button panel per button style, in kButtonStyles' order.
struct PanelStyle {
  float width, height;
  int radius, border;
  Color4B fill, edge;
};
constexpr size_t kDialogPanel = 0;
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

// Row 0 is the dialog's panel and row i + 1 belongs to kButtonStyles[i]. The array's length
// follows the styles, but its rows are written by hand: a new style without a row here would get a
// panel of zero size.
constexpr std::array<PanelStyle, 1 + kButtonStyles.size()> kPanels = {{
    {kPanelWidth, kPanelHeight, 44, 10, kPanelFill, kPanelEdge},
    {kButtonWidth, kButtonHeight, 36, 8, kButtonStyles[0].fill, kButtonStyles[0].edge},
    {kButtonWidth, kButtonHeight, 36, 8, kButtonStyles[1].fill, kButtonStyles[1].edge},
    {kButtonWidth, kButtonHeight, 36, 8, kButtonStyles[2].fill, kButtonStyles[2].edge},
}};

std::shared_ptr<engine::Image> drawPanel(const PanelStyle& p) {
  return roundedPanel(static_cast<int>(p.width), static_cast<int>(p.height), p.radius, p.border,
                      p.fill, p.edge);
}

// Wraps the picture in a new texture on each call, so only the images are shared between dialogs.
std::shared_ptr<engine::Sprite> panelSprite(std::shared_ptr<engine::Image> img,
                                            const std::string& name) {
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

void GameDialog::prepare() {
  // A valid future means the pictures are still being drawn or not yet collected; a filled panels_
  // means some are already kept. Either way a second call starts nothing.
  if (drawing_.valid() || !panels_.empty()) return;
  try {
    // The task captures nothing and returns its pictures through the future, so panels_ is touched
    // only by the callers of this class and needs no lock.
    drawing_ = std::async(std::launch::async, [] {
      std::vector<std::shared_ptr<engine::Image>> all;
      for (const PanelStyle& p : kPanels) all.push_back(drawPanel(p));
      return all;
    });
  } catch (const std::system_error&) {
    // No thread to be had: the panels are drawn when the dialog opens.
  }
}

std::shared_ptr<engine::Image> GameDialog::panel(size_t index) {
  // get() waits if the drawing has not finished and leaves the future invalid, so the pictures are
  // collected once.
  if (drawing_.valid()) {
    auto all = drawing_.get();
    for (size_t i = 0; i < all.size(); ++i) panels_[i] = all[i];
  }
  auto& img = panels_[index];
  if (!img) img = drawPanel(kPanels[index]);
  return img;
}

// Opening over a dialog that is still up replaces it, and the earlier callback is dropped without
// being called.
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

  auto box = panelSprite(panel(kDialogPanel), "dialog panel");
  box->setPosition(c);
  root_->addChild(box);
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
  // Gaps lie only between buttons, hence one is taken off. Two buttons make 2 * 290 - 40 = 540, so
  // their centres fall at c.x - 145 and c.x + 145.
  float row = static_cast<float>(shown.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  float x = c.x - row / 2 + kButtonWidth / 2;
  for (const ButtonStyle* style : shown) {
    // The pointers in shown lead into kButtonStyles itself, so the subtraction gives the style's
    // place in the table; adding 1 skips the dialog's own panel.
    auto button =
        panelSprite(panel(1 + static_cast<size_t>(style - kButtonStyles.data())), "dialog button");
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

// The panel pictures stay in panels_ for the next dialog.
void GameDialog::close() {
  root_.reset();
  buttons_.clear();
  pressed_.reset();
  answered_ = nullptr;
}

// The pointer leads into buttons_ and is good only until open() or close() changes that list.
GameDialog::Button* GameDialog::buttonAt(engine::Vec2 p) {
  for (auto& b : buttons_)
    if (b.node->getBoundingBox().containsPoint(p)) return &b;
  return nullptr;
}

void GameDialog::touch(const runtime::ScriptEvent& e) {
  using Type = runtime::ScriptEvent::Type;
  if (!isOpen()) return;
  Button* under = buttonAt({e.x, e.y});
  // A press that starts beside the buttons clears pressed_, so sliding onto a button afterwards
  // and letting go answers nothing.
  if (e.type == Type::Down) pressed_ = under ? std::optional<int>(under->index) : std::nullopt;
  bool over = pressed_ && under && under->index == *pressed_;
  // Runs on every event, so a held button grows back when the pointer slides off it and shrinks
  // again when it returns.
  for (auto& b : buttons_) b.node->setScale(over && b.index == *pressed_ ? kPressedScale : 1);
  if (e.type == Type::Cancel) pressed_.reset();
  if (e.type != Type::Up) return;
  std::optional<int> chosen = over ? pressed_ : std::nullopt;
  pressed_.reset();
  // Must come last: answering closes the dialog, which empties buttons_ and leaves `under`
  // dangling.
  if (chosen) answer(*chosen);
}

// Tries the styles in table order: cancel and other give cancel, other and return give other, and
// return is chosen only when it stands alone. With no buttons the dialog stays open.
void GameDialog::safeAnswer() {
  for (const auto& style : kButtonStyles) {
    if (style.index == engine::kAlertReturn && buttons_.size() > 1) return;
    for (const auto& b : buttons_)
      if (b.index == style.index) return answer(b.index);
  }
}

void GameDialog::answer(int button) {
  if (!isOpen()) return;
  // Taken out before close() clears answered_, and held locally so that a dialog opened by the
  // callback can store its own.
  auto answered = std::move(answered_);
  close();  // first: the answer may open the next dialog
  if (answered) answered(button);
}

}  // namespace desktop
