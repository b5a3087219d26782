// HintPath: a hint's strokes drawn as a still picture (for the storyboard): a trail of dots
// along each stroke, a ring where a press lands, and the hand where the finger goes down.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "hints/HintAnimation.h"

namespace HintPath {

// A node of the strokes' pictures, in the points the strokes are given in.
std::shared_ptr<engine::Node> draw(const std::vector<HintStroke>& strokes);

}  // namespace HintPath
