// How a person plays the stomach operation: where each tool's working end has to go (from the
// targets, tip offsets and picture sizes of the game's design), where the germs, insects and the
// bottle are touched, and how long each step's animation keeps the next tool away.
#pragma once

#include <vector>

#include "engine/math/geometry.h"

class Phase3;

namespace phase3plan {

using engine::Vec2;

struct Event {
  enum class Kind { Down, Move, Up };
  double at = 0;  // seconds after the scene was built
  Kind kind = Kind::Move;
  Vec2 p;  // the operation layer's points
};

// The first moment a touch counts: registration 1.0 s after the build, and a little room.
inline constexpr double kFirstTouch = 1.2;

// The plan's stages, in the order they are played.
enum Stage {
  kStethoscope,
  kThermometer,
  kScanner,
  kCamera,
  kGerms,
  kShower,
  kTweezers,
  kSucker,
  kDrops,
  kPowder,
  kPuff,
  kMagnifier,
  kInsects,
  kBottle,
  kSpoon,
  kStages
};

class Plan {
 public:
  explicit Plan(const Phase3& scene);
  // Adds the gestures of one stage from `t`; returns when the next stage can start (after
  // the last, when the operation has ended).
  double stage(int s, double t);
  double stages(int first, int last, double t = kFirstTouch);
  const std::vector<Event>& events() const { return events_; }

  // Layer points the plan touches.
  Vec2 icon() const { return icon_; }
  Vec2 tray() const { return tray_; }
  Vec2 bottle() const { return bottle_; }
  Vec2 germ(int i) const;
  Vec2 plateGerm(int i) const;
  Vec2 insect(int i) const;

 private:
  void add(double t, Event::Kind k, Vec2 p);
  double glide(double t, Vec2 to, float step);
  double carry(double t, Vec2 from, const std::vector<Vec2>& path, Vec2 tip, int rubs);
  double tap(double t, Vec2 p);
  double panelTool(int tool, double t);
  double camera(double t);
  double germs(double t);
  double insects(double t);
  double pour(double t);
  double spoon(double t);

  const Phase3& scene_;
  Vec2 icon_, tray_, bottle_;
  Vec2 finger_;
  std::vector<Event> events_;
};

// The working end's offset from the finger, per tool (0-based).
Vec2 tipOffset(int tool);

}  // namespace phase3plan
