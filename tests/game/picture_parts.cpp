// The parts table of the pack, read from assets/parts.tsv at the first question.
#include "picture_parts.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace pictureparts {

using engine::Rect;
using engine::Vec2;

namespace {
using Table = std::map<std::pair<std::string, std::string>, Rect>;

// Loads the tab-separated table into a map keyed by picture file and part label, which part and
// every then search through table(). If the file can't be opened, the map is simply empty: part
// gives nullopt and every gives an empty list, with no error raised. worldRect and text work on
// rectangles alone and don't touch the table.
Table read() {
  Table parts;
  std::ifstream in(std::string(PS_SOURCE_DIR) + "/assets/parts.tsv");
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::istringstream row(line);
    std::string name, label;
    float x = 0, y = 0, w = 0, h = 0;
    std::getline(row, name, '\t');
    std::getline(row, label, '\t');
    row >> x >> y >> w >> h;
    // A repeated file and label pair overwrites the earlier box, so the last row wins.
    parts[{name, label}] = Rect(x, y, w, h);
  }
  return parts;
}
}  // namespace

const Table& table() {
  static const Table parts = read();
  return parts;
}

std::optional<Rect> part(const std::string& file, const std::string& label) {
  const Table& parts = table();
  auto it = parts.find({file, label});
  if (it == parts.end()) return std::nullopt;
  return it->second;
}

std::vector<std::pair<std::string, Rect>> every(const std::string& label) {
  std::vector<std::pair<std::string, Rect>> out;
  // The label is the second half of the key, so the whole map is walked; results come out sorted
  // by file name.
  for (const auto& [key, box] : table())
    if (key.second == label) out.emplace_back(key.first, box);
  return out;
}

Rect worldRect(const engine::Node& n, const Rect& r) {
  Vec2 a = n.convertToWorldSpace({r.getMinX(), r.getMinY()});
  Vec2 b = n.convertToWorldSpace({r.getMaxX(), r.getMaxY()});
  // A mirrored node swaps its corners, so they are put in order again: x values 10 and 4 give a
  // left edge of 4 and a width of 6.
  return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

std::string text(const Rect& r) {
  std::ostringstream s;
  s << "(" << r.getMinX() << ", " << r.getMinY() << ") to (" << r.getMaxX() << ", " << r.getMaxY()
    << ")";
  return s.str();
}

}  // namespace pictureparts
