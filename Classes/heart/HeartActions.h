// Small action builders the heart operations' steps share: frame animations from numbered
// pictures, showing a picture that may be gone, and the timed moves of the chest's pictures.
#pragma once

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/handle.h"
#include "engine/scene/sprite.h"

namespace heart {

// The pictures `pattern` formats with first..last, counting down when last < first.
std::vector<std::string> numbered(const char* pattern, int first, int last);
// The chest spreader opening, closed to fully open.
std::vector<std::string> spreaderFrames();
// The same pictures the other way round.
std::vector<std::string> backwards(std::vector<std::string> files);
// The pictures in turn, `delay` each; the last one stays.
engine::IntervalPtr frames(const std::vector<std::string>& files, float delay = 0.1f);
// After 0.5 s, moves by `by` in 0.5 s while the pictures play; then `tail`, in order.
void playChestPart(engine::Sprite* s, engine::Vec2 by, const std::vector<std::string>& files,
                   std::vector<engine::IntervalPtr> tail = {});

template <class T>
void setShown(const engine::Handle<T>& h, bool shown) {
  if (T* n = h.get()) n->setVisible(shown);
}

}  // namespace heart
