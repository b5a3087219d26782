// Phase4's closing steps: eight stitches put in while the needle is held, then four bandage
// layers, one per application, the last of which ends the operation.
#include "engine/actions/actions.h"
#include "phase4/Phase4.h"

using namespace engine;

namespace {
constexpr Vec2 kBandageSpot{237, 451};
}

// --- tool 7: every hidden stitch the needle's area touches shows; several can in one move

void Phase4::stitchRule() {
  const int tool = SelectedTool;
  for (int i = 0; i < kStitches; ++i) {
    Sprite* s = imgTanka[i].get();
    if (!s || s->isVisible() || !tipBoxIntersects(*s)) continue;
    hideRing(i);
    s->setVisible(true);
    if (Sprite* needle = toolInHand())
      needle->runAction(Sequence::create(RotateBy::create(0.1f, -10), RotateBy::create(0.1f, 10),
                                         RotateBy::create(0.1f, 0)));
    Sprite* ic = icon(tool);
    if (!ic || countOnTag(*ic) != kStitches - 1) continue;
    removeToolAndArea();
    toolCompleteFeedback(placeOf(imgTool3Line));
    iconBack(tool);
    handOver(tool, 1.0f);
    return;
  }
}

// --- tool 8: layers in the order Pata4, Pata3, Pata2, Pata1

void Phase4::bandageRule() {
  if (!tipBoxContains(kBandageSpot)) return;
  for (int i = 0; i < kBandageLayers; ++i) {
    Sprite* layer = imgPata[i].get();
    if (!layer || layer->isVisible()) continue;
    const int tool = SelectedTool;
    hideRing(0);
    layer->setVisible(true);
    removeToolAndArea();
    iconBack(tool);
    Sprite* ic = icon(tool);
    if (ic && countOnTag(*ic) == kBandageLayers - 1) {
      toolCompleteFeedback(placeOf(imgTool3Line));
      finishOperation(tool, 1.0f);
    }
    letGo();
    return;
  }
}
