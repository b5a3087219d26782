// Two players who judge by what the screen shows, not by the scene graph. The hint follower
// finds the hint hand in the drawn frames (where it is, and whether it is pressed: smaller),
// watches one showing and makes the same gesture. The aimer watches the hint the same way, but
// where the hint carries a tool straight to a target it puts the tool where it looks right: it
// knows the tool in its hand by the whole in-hand picture drawn over its finger, and puts that
// picture's working end (assets/parts.tsv), where it is drawn, on the middle of the ring or
// marker it sees nearest where the hint's tool went. Seeing no tool or no target, it copies the
// hint. PIXEL_PLAYER_TRACE=1 prints what it saw; PIXEL_PLAYER_FRAMES=DIR keeps each frame it
// aimed by.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "pixel_eye.h"

namespace pixelplayer {

struct Sample {
  int frame = 0;  // frames since the showing began
  bool pressed = false;
  engine::Vec2 at;  // the fingertip, in design points
};

class Player {
 public:
  enum class Style { FollowsTheHand, AimsTheTool };
  Player(pixeleye::Eye& eye, Style style);

  // Follows hints until the running scene is `scene` again (having left it first), false after
  // `limit` seconds of game time.
  bool followUntilScene(const std::string& scene, double limit);
  // Waits for the hand (false after `limit` seconds), watches one showing and plays it.
  bool followOne(double limit);
  int hintsFollowed() const { return followed_; }
  int aimed() const { return aimed_; }
  int carries() const { return carries_; }

 private:
  struct HandSeen {
    bool shown = false, pressed = false;
    engine::Vec2 fingertip;
  };
  HandSeen seeHand(bool near, engine::Vec2 around);
  bool waitForHand(double limit);
  std::vector<Sample> watch();
  void play(std::vector<Sample> showing);
  // For a tool carried straight from the tray: the offset that puts its working end, as drawn,
  // on the middle of the target seen near where the hint ended; zero when none is seen.
  engine::Vec2 aim(const std::vector<Sample>& stroke);
  // The working end of the tool drawn in the hand at `finger`, if the player sees one.
  std::optional<engine::Vec2> seeWorkingEnd(engine::Vec2 finger);
  // The middle of the ring or marker seen nearest `expected`.
  std::optional<engine::Vec2> seeTarget(engine::Vec2 expected);

  pixeleye::Eye& eye_;
  Style style_;
  pixeleye::Look hand_, pressedHand_;
  int followed_ = 0;
  int carries_ = 0;  // tools carried straight from the tray
  int aimed_ = 0;    // of them, those put on a target seen
};

// Steps one frame of game logic without drawing (the eyes draw when they look).
void step(int frames = 1);

}  // namespace pixelplayer
