// Drawing order: local z within a parent (negative before it), then global z over everything.
#include "engine/scene/draw_order.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {
// Nothing is added to or taken from the tree while it is walked, so plain pointers do.
void visit(Node& n, const AffineTransform& parent, std::vector<DrawItem>& out) {
  if (!n.isVisible()) return;
  AffineTransform t = parent * n.nodeToParentTransform();
  const std::vector<Node*>& kids = n.childrenInDrawOrder();
  size_t i = 0;
  for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) visit(*kids[i], t, out);
  out.push_back({&n, t, n.getGlobalZOrder()});
  for (; i < kids.size(); ++i) visit(*kids[i], t, out);
}

void collectInto(Node& root, const AffineTransform& base, std::vector<DrawItem>& out) {
  out.clear();
  visit(root, base, out);
  // Most frames have no global z at all: nothing to sort then.
  bool flat = std::all_of(out.begin(), out.end(),
                          [&](const DrawItem& d) { return d.globalZ == out.front().globalZ; });
  if (!flat)
    std::stable_sort(out.begin(), out.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.globalZ < b.globalZ; });
}
}  // namespace

std::vector<DrawItem> collectDrawOrder(Node& root, const AffineTransform& base) {
  std::vector<DrawItem> out;
  collectInto(root, base, out);
  return out;
}

void drawTree(Renderer& r, Node& node, const AffineTransform& base) {
  // The list is kept from frame to frame; a drawing that draws a tree of its own gets its own.
  static std::vector<DrawItem> kept;
  static bool inUse = false;
  std::vector<DrawItem> own;
  std::vector<DrawItem>& items = inUse ? own : kept;
  bool outer = !inUse;
  inUse = true;
  collectInto(node, base, items);
  for (auto& item : items) item.node->draw(r, item.transform);
  if (outer) inUse = false;
}

}  // namespace engine
