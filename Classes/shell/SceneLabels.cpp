// createLabelSystem: system-font labels placed the way the scenes place them.
#include "engine/scene/label.h"
#include "shell/SceneHelpers.h"

using namespace engine;

std::shared_ptr<Label> createLabelSystem(Node* parent, const std::string& text,
                                         const std::string& fontName, float x, float y,
                                         float fontSize, Color3B color, int tag) {
  auto label = Label::createWithSystemFont(text, fontName, fontSize, {}, TextHAlignment::Left,
                                           TextVAlignment::Top);
  // The point (x, y) lies seven tenths along the label's height: a label 100 units high has 70 on
  // one side of y and 30 on the other.
  label->setAnchorPoint({0.5f, 0.7f});
  label->setPosition(x, y);
  // Applied whatever the parent is, unlike sprites, which get it only under a Layer.
  Vec2 fit = designFitScale();
  label->setScale(fit.x, fit.y);
  label->setTag(tag);
  label->setTextColor(color);
  parent->addChild(label, 1);
  return label;
}
