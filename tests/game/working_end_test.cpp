// The tool counts where it is drawn: for every tool row of the four operations, the point that
// counts (the tip: the finger's point plus the row's offset) lies on the working end that its
// in-hand picture draws (assets/parts.tsv, part "working end"), and a working end centred on
// a target puts the target inside the row's active area.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "phase1_fixture.h"
#include "phase2_fixture.h"
#include "phase3_fixture.h"
#include "phase4_fixture.h"
#include "picture_parts.h"

namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kLevelPictureSide = 160;  // "Level.png", scaled by the row into the active area

void expectEveryRowCountsOnItsWorkingEnd(operation::OperationScene& op) {
  const bool dump = std::getenv("WORKING_END_DUMP") != nullptr;
  for (int tool = 0; tool < op.toolCount(); ++tool) {
    const operation::ToolRow* row = op.toolRow(tool);
    ASSERT_NE(row, nullptr);
    auto picture = engine::Sprite::create(row->picture);
    ASSERT_NE(picture, nullptr) << row->picture;
    const engine::Size size = picture->getContentSize();
    const Vec2 tip(row->anchor.x * size.width + row->tip.x,
                   row->anchor.y * size.height + row->tip.y);
    const float half = kLevelPictureSide * row->hitScale / 2;
    std::optional<Rect> end = pictureparts::part(row->picture, "working end");
    if (dump)
      std::printf("%s tool %d %s %gx%g anchor %g,%g tip %+g,%+g -> %g,%g box %g end %s\n",
                  op.style().name.c_str(), tool, row->picture.c_str(), size.width, size.height,
                  row->anchor.x, row->anchor.y, row->tip.x, row->tip.y, tip.x, tip.y, 2 * half,
                  end ? pictureparts::text(*end).c_str() : "-");
    if (!end) {
      ADD_FAILURE() << op.style().name << " tool " << tool << ": assets/parts.tsv names no "
                    << "working end of " << row->picture;
      continue;
    }
    EXPECT_TRUE(end->containsPoint(tip))
        << op.style().name << " tool " << tool << " (" << row->picture << "): the tip " << tip.x
        << "," << tip.y << " is off its working end " << pictureparts::text(*end);
    const Vec2 centre(end->getMidX(), end->getMidY());
    EXPECT_TRUE(std::abs(centre.x - tip.x) <= half && std::abs(centre.y - tip.y) <= half)
        << op.style().name << " tool " << tool << " (" << row->picture
        << "): the working end centred on a target leaves it outside the active area (centre "
        << centre.x << "," << centre.y << ", tip " << tip.x << "," << tip.y << ", half side "
        << half << ")";
  }
}

class Phase1Rows : public phase1test::Phase1Test {};
class Phase2Rows : public phase2test::Phase2Test {};
class Phase3Rows : public phase3test::Phase3Test {};
class Phase4Rows : public phase4test::Phase4Test {};

TEST_F(Phase1Rows, EveryToolCountsOnTheWorkingEndItDraws) {
  expectEveryRowCountsOnItsWorkingEnd(op());
}
TEST_F(Phase2Rows, EveryToolCountsOnTheWorkingEndItDraws) {
  expectEveryRowCountsOnItsWorkingEnd(op());
}
TEST_F(Phase3Rows, EveryToolCountsOnTheWorkingEndItDraws) {
  expectEveryRowCountsOnItsWorkingEnd(op());
}
TEST_F(Phase4Rows, EveryToolCountsOnTheWorkingEndItDraws) {
  expectEveryRowCountsOnItsWorkingEnd(op());
}

}  // namespace
