// A player who knows nothing of the game but what the idle hint shows: it waits for the hint
// hand, watches one showing (where the hand is, frame by frame, and when it is pressed down),
// and then makes exactly that gesture with one finger.
#pragma once

#include <string>
#include <vector>

#include "engine/math/geometry.h"

class HintAnimation;

namespace hintfollower {

struct Sample {
  bool pressed = false;
  engine::Vec2 world;  // where the hand's fingertip is, in world points
};

class Follower {
 public:
  // The running scene's idle-hint hand, or null when it shows no hint layer.
  static HintAnimation* hintLayer();
  // Steps frames until the hand shows (false after `limit` seconds), watches one showing and
  // plays it back.
  bool followOne(double limit);
  // Follows hints until the running scene is `scene` again and no transition runs, having left
  // it first when `mustLeave`; false after `limit` seconds of game time.
  bool followUntilScene(const std::string& scene, double limit, bool mustLeave = true);

  double longestWait() const { return longestWait_; }
  void resetWaits() {
    longestWait_ = 0;
    waitingSince_ = -1;
  }
  int hintsFollowed() const { return followed_; }
  const std::vector<Sample>& lastShowing() const { return showing_; }

 private:
  bool waitForHand(double limit);
  void watch();
  void play() const;

  std::vector<Sample> showing_;
  double longestWait_ = 0;  // from the end of a gesture to the next hand
  double waitingSince_ = -1;
  int followed_ = 0;
};

}  // namespace hintfollower
