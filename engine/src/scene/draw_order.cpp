// Drawing order: local z within a parent (negative before it), then global z over everything.
#include "engine/scene/draw_order.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {
void visit(Node& n, const AffineTransform& parent, std::vector<DrawItem>& out) {
  if (!n.isVisible()) return;
  AffineTransform t = parent * n.nodeToParentTransform();
  auto kids = n.sortedChildren();
  size_t i = 0;
  for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) visit(*kids[i], t, out);
  out.push_back({&n, t, n.getGlobalZOrder()});
  for (; i < kids.size(); ++i) visit(*kids[i], t, out);
}
}  // namespace

std::vector<DrawItem> collectDrawOrder(Node& root, const AffineTransform& base) {
  std::vector<DrawItem> out;
  visit(root, base, out);
  std::stable_sort(out.begin(), out.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.globalZ < b.globalZ; });
  return out;
}

void drawTree(Renderer& r, Node& node, const AffineTransform& base) {
  for (auto& item : collectDrawOrder(node, base)) item.node->draw(r, item.transform);
}

}  // namespace engine
