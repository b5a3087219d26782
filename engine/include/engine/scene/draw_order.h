// The drawing order of a subtree: what draws, where, and in which order. Shared by drawing and
// by touch priority (front-most first is the reverse of this order).
#pragma once

#include <vector>

#include "engine/math/geometry.h"

namespace engine {

class Node;

struct DrawItem {
  Node* node;
  AffineTransform transform;  // node-to-base
  float globalZ;
};

// Visible nodes of the subtree rooted at root, in drawing order (root included).
std::vector<DrawItem> collectDrawOrder(Node& root, const AffineTransform& base);

}  // namespace engine
