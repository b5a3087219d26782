// The running scene's first child is its screen: a menu or an operation, each of which knows
// its next gesture in its own points.
#include "hints/NextGesture.h"

#include "engine/core/director.h"
#include "menus/MenuLayer.h"
#include "operation/OperationScene.h"

namespace {

NextGesture inWorld(const engine::Node& screen, bool ready, std::vector<HintStroke> strokes) {
  for (HintStroke& s : strokes)
    for (engine::Vec2& p : s.points) p = screen.convertToWorldSpace(p);
  return {ready, std::move(strokes)};
}

}  // namespace

NextGesture nextGesture() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // A transition's scene holds neither: nothing to do until it ends.
  if (!scene || scene->getChildren().empty()) return {};
  engine::Node* screen = scene->getChildren().front().get();
  if (auto* menu = dynamic_cast<MenuLayer*>(screen))
    return inWorld(*menu, menu->gestureReady(), menu->nextGesture());
  if (auto* op = dynamic_cast<operation::OperationScene*>(screen))
    return inWorld(*op, op->idleQuiet(), op->idleGesture());
  return {};
}
