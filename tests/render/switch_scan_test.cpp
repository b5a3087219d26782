// Switch scanning: the pointer glides to each thing that can be pressed and rests there; the
// switch presses where it rests; a carried stroke is followed to its end and rubbed there, and
// held until the switch lifts it or the game is ready again; a stroke of one point is a tap.
#include <gtest/gtest.h>

#include "desktop/switch_scan.h"

using namespace desktop;
using Type = runtime::ScriptEvent::Type;
using Phase = SwitchScan::Phase;

namespace {

constexpr float kFrame = 1.0f / 60;

struct Scan {
  SwitchScan scan;
  engine::Vec2 pointer{0, 0};
  std::vector<runtime::ScriptEvent> out;
  // Frames until the pointer rests (at most `limit`).
  int untilResting(const ScanTargets& t, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (scan.resting()) return i;
      scan.step(t, false, kFrame, pointer, out);
    }
    return limit;
  }
  void frames(const ScanTargets& t, int n, bool pressFirst = false) {
    for (int i = 0; i < n; ++i) scan.step(t, pressFirst && i == 0, kFrame, pointer, out);
  }
};

TEST(SwitchScan, ThePointerRestsOnEachChoiceInTurnAndWaitsWhileTheGameIsBusy) {
  ScanTargets t{true, {{{{100, 100}}}, {{{300, 100}}}, {{{101, 101}}}}};  // the third is the first
  Scan s;
  s.untilResting(t);
  EXPECT_EQ(s.pointer, (engine::Vec2{100, 100}));
  s.frames(t, static_cast<int>(SwitchScan::kRest * 60) + 1);
  s.untilResting(t);
  EXPECT_EQ(s.pointer, (engine::Vec2{300, 100}));
  s.frames(t, static_cast<int>(SwitchScan::kRest * 60) + 1);
  s.untilResting(t);
  EXPECT_EQ(s.pointer, (engine::Vec2{100, 100})) << "two choices only: round again";
  ScanTargets busy{false, t.strokes};
  s.frames(busy, 10, true);
  EXPECT_TRUE(s.out.empty()) << "nothing is pressed while the game takes no input";
}

TEST(SwitchScan, ACarriedStrokeIsFollowedRubbedAndHeldUntilTheGameIsReadyOrTheSwitchLifts) {
  for (bool bySwitch : {false, true}) {
    ScanTargets t{true, {{{{100, 100}, {100, 400}}, 4}}};
    Scan s;
    s.untilResting(t);
    s.frames(t, 1, true);
    ASSERT_EQ(s.out.size(), 1u);
    EXPECT_EQ(s.out[0].type, Type::Down);
    EXPECT_FLOAT_EQ(s.out[0].y, 100);
    t.ready = false;           // the tool is in hand
    s.frames(t, 60 + 4 + 30);  // 300 points a second: one second to the end, then the rubs
    EXPECT_EQ(s.scan.phase(), Phase::Holding);
    EXPECT_EQ(s.pointer.y, 400);
    size_t moves = s.out.size() - 1;
    EXPECT_EQ(moves, 60u + 4u);
    EXPECT_FLOAT_EQ(s.out[61].x, 100 + SwitchScan::kRubSwing);
    EXPECT_FLOAT_EQ(s.out[62].x, 100 - SwitchScan::kRubSwing);
    s.frames(t, 1, bySwitch);
    if (!bySwitch) {
      EXPECT_EQ(s.out.size(), moves + 1) << "held as long as the game is busy";
      t.ready = true;  // the step is done
      s.frames(t, 1);
    }
    ASSERT_EQ(s.out.size(), moves + 2);
    EXPECT_EQ(s.out.back().type, Type::Up);
    EXPECT_EQ(s.scan.phase(), Phase::Choosing);
  }
}

TEST(SwitchScan, AStrokeOfOnePointIsATap) {
  ScanTargets t{true, {{{{200, 300}}}}};
  Scan s;
  s.untilResting(t);
  s.frames(t, 1, true);
  t.ready = false;  // a menu button switches input off while it acts
  s.frames(t, SwitchScan::kTapFrames + 2);
  ASSERT_EQ(s.out.size(), 2u);
  EXPECT_EQ(s.out[0].type, Type::Down);
  EXPECT_EQ(s.out[1].type, Type::Up);
  EXPECT_FLOAT_EQ(s.out[1].x, 200);
}

}  // namespace
