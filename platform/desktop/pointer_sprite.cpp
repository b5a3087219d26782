// The pointer's two pictures are drawn in code (the dialog's rounded panel, as circles), so the
// desktop needs nothing from the asset pack for them.
#include "desktop/pointer_sprite.h"

#include "desktop/rounded_panel.h"
#include "engine/render/texture.h"

namespace desktop {
namespace {

std::shared_ptr<engine::Sprite> circle(engine::Color4B fill, const char* name) {
  constexpr int r = PointerSprite::kSize / 2;
  auto img =
      roundedPanel(PointerSprite::kSize, PointerSprite::kSize, r, 6, fill, {40, 36, 60, 255});
  return engine::Sprite::createWithTexture(std::make_shared<engine::Texture>(img, name));
}

}  // namespace

engine::Node* PointerSprite::overlay(const std::shared_ptr<engine::Node>& dialog, bool shown,
                                     engine::Vec2 at, bool holding) {
  if (!root_) {
    root_ = engine::Node::create();
    ring_ = circle({255, 255, 255, 120}, "desktop:pointer");
    held_ = circle({255, 196, 64, 230}, "desktop:pointer-held");
    root_->addChild(ring_, 1);
    root_->addChild(held_, 1);
  }
  if (dialog.get() != dialog_) {
    if (dialog_) root_->removeChild(dialog_);
    dialog_ = dialog.get();
    if (dialog) root_->addChild(dialog, 0);
  }
  ring_->setVisible(shown && !holding);
  held_->setVisible(shown && holding);
  ring_->setPosition(at);
  held_->setPosition(at);
  return shown || dialog_ ? root_.get() : nullptr;
}

}  // namespace desktop
