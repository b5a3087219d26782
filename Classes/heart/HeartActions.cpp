// The heart operations' shared action builders.
#include "heart/HeartActions.h"

#include <algorithm>

#include "engine/actions/animate.h"
#include "shell/SceneHelpers.h"

namespace heart {

using namespace engine;

std::vector<std::string> numbered(const char* pattern, int first, int last) {
  std::vector<std::string> names;
  const int step = last < first ? -1 : 1;
  for (int i = first;; i += step) {
    names.push_back(getFormatedString(pattern, i));
    if (i == last) break;
  }
  return names;
}

std::vector<std::string> spreaderFrames() {
  return {"Ph1_ToolUse_91.png", "Ph1_ToolUse_92.png", "Ph1_ToolUse_93.png", "Ph1_ToolUse_94.png",
          "Ph1_ToolUse_95.png"};
}

std::vector<std::string> backwards(std::vector<std::string> files) {
  std::reverse(files.begin(), files.end());
  return files;
}

IntervalPtr frames(const std::vector<std::string>& files, float delay) {
  return Animate::create(Animation::createWithFiles(files, delay));
}

void playChestPart(Sprite* s, Vec2 by, const std::vector<std::string>& files,
                   std::vector<IntervalPtr> tail) {
  if (!s) return;
  std::vector<IntervalPtr> steps{DelayTime::create(0.5f),
                                 Spawn::create(MoveBy::create(0.5f, by), frames(files))};
  for (auto& t : tail) steps.push_back(std::move(t));
  s->runAction(Sequence::create(std::move(steps)));
}

}  // namespace heart
