// How a person plays the stomach operation: where each tool's working end has to go (from the
// targets, tip offsets and picture sizes of the game's design), where the germs, insects and the
// bottle are touched, and how long each step's animation keeps the next tool away.
#pragma once

#include <vector>

#include "engine/math/geometry.h"
#include "play_plan.h"

class Phase3;

namespace phase3plan {

using engine::Vec2;

using playplan::Event;  // in the operation layer's points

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

class Plan : public playplan::Finger {
 public:
  explicit Plan(const Phase3& scene);
  // Adds the gestures of one stage from `t`; returns when the next stage can start (after
  // the last, when the operation has ended).
  double stage(int s, double t);
  double stages(int first, int last, double t = kFirstTouch);

  // Layer points the plan touches.
  Vec2 icon() const { return icon_; }
  Vec2 tray() const { return tray_; }
  Vec2 bottle() const { return bottle_; }
  Vec2 germ(int i) const;
  Vec2 plateGerm(int i) const;
  Vec2 insect(int i) const;

 private:
  double carry(double t, Vec2 from, const std::vector<Vec2>& path, Vec2 tip, int rubs);
  // Down, and up 0.05 s later; returns when the next touch can come.
  double tap(double t, Vec2 p);
  double panelTool(int tool, double t);
  double camera(double t);
  double germs(double t);
  double insects(double t);
  double pour(double t);
  double spoon(double t);

  const Phase3& scene_;
  Vec2 icon_, tray_, bottle_;
};

}  // namespace phase3plan
