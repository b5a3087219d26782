// The painting scheme: a window-sized render texture holding a copy of the pictures to paint
// away, erasing brush stamps along the finger's path, and check points counted once each.
#include "engine/core/director.h"
#include "engine/math/color.h"
#include "operation/OperationScene.h"

namespace operation {

using engine::Vec2;

namespace {
constexpr float kPaintingHold = 1.5f;
}

void OperationScene::createPaintTexture() {
  engine::Size win = engine::Director::getInstance()->getWinSize();
  auto canvas =
      engine::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
  // Without a canvas paintTexture stays empty, and the other painting methods test for that.
  if (!canvas) return;
  canvas->setPosition({win.width / 2, win.height / 2});
  addChild(canvas, 6);
  paintTexture = canvas;
}

// Two copies are kept: countCheckPoints uses up Dummy_Point, and finishPainting can refill it from
// the other.
void OperationScene::setCheckPoints(std::vector<Vec2> points) {
  checkPointsAtStart_ = points;
  Dummy_Point = std::move(points);
}

void OperationScene::drawTexture() {
  const ToolRow* row = heldRow();
  engine::RenderTexture* canvas = paintTexture.get();
  if (!row || !row->paint || !canvas) return;
  canvas->beginWithClear(0, 0, 0, 0);
  if (row->paint->copy)
    for (engine::Node* n : row->paint->copy())
      if (n) canvas->visitNode(*n);
  canvas->end();
  // Called after the visits, so a picture hidden here was still showing when the canvas visited
  // it.
  if (row->paint->afterCopy) row->paint->afterCopy();
  canvas->renderAtOnce();
}

// Puts one stamp per point of distance, from current back towards previous. From (10, 0) to (13,
// 0) they fall at x = 13, 12 and 11. A touch that did not move has d = 0, so the loop and its
// division are never reached.
int OperationScene::stampStroke(Vec2 current, Vec2 previous, Vec2 offset) {
  engine::RenderTexture* canvas = paintTexture.get();
  if (!canvas) return 0;
  canvas->begin();
  float d = current.distance(previous);
  int stamps = 0;
  for (int i = 0; static_cast<float>(i) < d; ++i, ++stamps) {
    auto brush = engine::Sprite::create("DummyBrush.png");
    brush->setScale(style_.brushScale);
    brush->setBlendFunc({engine::kZero, engine::kOneMinusSrcAlpha});  // erases under the brush
    brush->setPosition(current + (previous - current) * (static_cast<float>(i) / d) + offset);
    canvas->visitNode(*brush);
  }
  canvas->end();
  canvas->renderAtOnce();
  return stamps;
}

// The count lives in the icon's tag, so it carries on from stroke to stroke. An unset tag is -1,
// so the first point counts 0: with five points needed is 4, reached at the fifth. Passed points
// still count in the size, which keeps needed constant.
bool OperationScene::countCheckPoints() {
  engine::Sprite* counter = icon(SelectedTool);
  const ToolRow* row = heldRow();
  if (!counter || !row) return false;
  const int needed = static_cast<int>(Dummy_Point.size()) - 1;
  for (Vec2& p : Dummy_Point) {
    if (p == kSentinel || !tipBoxContains(p)) continue;
    int count = countOnTag(*counter);
    p = kSentinel;  // counted once; the list keeps its indices
    if (row->paint && row->paint->onCount) row->paint->onCount(count);
    if (count >= needed) return true;
  }
  return false;
}

void OperationScene::finishPainting() {
  HoldTouchOFF(kPaintingHold);
  textureDrawn = false;
  // Nothing shows on the canvas until the next painting step: its screen of storage goes.
  if (engine::RenderTexture* canvas = paintTexture.get()) canvas->discard();
  if (style_.restoreCheckPoints) Dummy_Point = checkPointsAtStart_;
  if (engine::Sprite* ic = icon(SelectedTool)) {
    ic->setTag(engine::Node::kInvalidTag);
    ic->setScale(1);
  }
  removeToolAndArea();
}

}  // namespace operation
