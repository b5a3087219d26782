// The keys' and the gamepad's pointer: arrows, the d-pad and the stick move it over the picture
// (and show it), Enter, Space and A press with it (plain taps in the menus, click-to-carry in an
// operation), B is the back key, the mouse takes over again when it moves, and with switch
// scanning the press keys are only the switch.
#include <gtest/gtest.h>

#include "desktop/sdl_input.h"
#include "sdl_events.h"

using namespace desktop;
using Type = runtime::ScriptEvent::Type;
using Events = std::vector<runtime::ScriptEvent>;

namespace {

// Feeds made-up SDL events through translateEvent, steps time with stepPointer, and checks both
// the script events that come out and the pointer left in InputState. All events of one play call
// are applied before its first frame, so a key pressed and released in the same call is already up
// when movement starts. State carries over between calls on the same InputState, so later expected
// positions build on earlier ones. The pointer starts at 384, 512 in design points, with y growing
// upwards.
SDL_Event key(SDL_Keycode k, bool down) {
  return testing_support::keyEvent(k, down);
}
SDL_Event button(Uint8 b, bool down) {
  return testing_support::padButton(b, down);
}
SDL_Event axis(Uint8 a, Sint16 value) {
  return testing_support::padAxis(a, value);
}

// The events, then `frames` frames of movement.
Events play(InputState& s, const std::vector<SDL_Event>& in, int frames = 0) {
  Events out;
  for (const auto& e : in) translateEvent(e, s, out);
  for (int i = 0; i < frames; ++i) stepPointer(s, 1.0f / 60, out);
  return out;
}

void expectTouch(const runtime::ScriptEvent& e, Type type, engine::Vec2 at) {
  EXPECT_EQ(e.type, type);
  EXPECT_FALSE(e.inView) << "the pointer's touches are in design points already";
  EXPECT_NEAR(e.x, at.x, 1e-3);
  EXPECT_NEAR(e.y, at.y, 1e-3);
}

TEST(PointerInput, ArrowsShowThePointerAndMoveItFasterTheLongerTheyAreHeld) {
  InputState s;
  EXPECT_FALSE(s.pointer.shown);
  EXPECT_TRUE(play(s, {key(SDLK_RIGHT, true)}, 4).empty()) << "moving alone touches nothing";
  EXPECT_TRUE(s.pointer.shown);
  // 1, 1.25, 1.5 and 1.75 points in the first four frames.
  EXPECT_FLOAT_EQ(s.pointer.at.x, 384 + 5.5f);
  // Forty frames are there to reach the speed limit; the single frame stepped next, with the key
  // still held, then measures it.
  play(s, {key(SDLK_RIGHT, false), key(SDLK_LEFT, true)}, 40);
  float fast = s.pointer.at.x;
  play(s, {}, 1);
  EXPECT_FLOAT_EQ(fast - s.pointer.at.x, Pointer::kMaxSpeed / 60) << "at most full speed";
  // Only x has moved so far, so y goes from 512 to 513: the new key begins at 1 point a frame, not
  // at the speed the left arrow had reached.
  play(s, {key(SDLK_LEFT, false), key(SDLK_UP, true)}, 1);
  EXPECT_FLOAT_EQ(s.pointer.at.y, 513) << "a new key starts slow";
  // Even at the slowest 1 point a frame, 2000 frames are far more than the 513 points down to the
  // edge, so only a clamp can leave y at 0.
  play(s, {key(SDLK_UP, false), key(SDLK_LEFT, false), key(SDLK_DOWN, true)}, 2000);
  EXPECT_FLOAT_EQ(s.pointer.at.y, 0) << "it stays on the picture";
}

TEST(PointerInput, EnterTapsInTheMenusAndCarriesInAnOperation) {
  // An untouched InputState carries, as the second half shows, so plain taps have to be asked for.
  InputState menus;
  menus.carryHere = false;
  Events out = play(menus, {key(SDLK_RETURN, true), key(SDLK_RETURN, false)});
  ASSERT_EQ(out.size(), 2u);
  expectTouch(out[0], Type::Down, {384, 512});
  expectTouch(out[1], Type::Up, {384, 512});

  InputState op;
  // The release gives no event, which leaves the touch down; the two frames then move it by 1 and
  // 1.25 points, from 384 to 383 to 381.75, with a Move for each.
  out = play(op, {key(SDLK_SPACE, true), key(SDLK_SPACE, false), key(SDLK_LEFT, true)}, 2);
  ASSERT_EQ(out.size(), 3u) << "picked up, then carried along with no key pressed";
  expectTouch(out[0], Type::Down, {384, 512});
  expectTouch(out[1], Type::Move, {383, 512});
  expectTouch(out[2], Type::Move, {381.75f, 512});
  // The arrow is let go first, so the three frames add no Move and the Up lands where the carrying
  // stopped.
  out = play(op, {key(SDLK_LEFT, false), key(SDLK_SPACE, true), key(SDLK_SPACE, false)}, 3);
  ASSERT_EQ(out.size(), 1u) << "the next press puts it down";
  expectTouch(out[0], Type::Up, {381.75f, 512});
  EXPECT_FALSE(touchHeld(op));
}

TEST(PointerInput, TheStickMovesAsFarAsItIsPushedTheDpadLikeArrowsAPressesAndBIsBack) {
  InputState s;
  // Full push gives full speed in the very first frame; the stick has no slow start as the arrows
  // do.
  play(s, {axis(SDL_CONTROLLER_AXIS_LEFTX, 32767)}, 1);
  EXPECT_FLOAT_EQ(s.pointer.at.x, 384 + Pointer::kMaxSpeed / 60);
  // SDL reports up as negative while y here grows upwards. The value is about 0.6 of the axis's
  // range yet counts as half a push, so travel is not simply the raw value over the range.
  play(s, {axis(SDL_CONTROLLER_AXIS_LEFTX, 0), axis(SDL_CONTROLLER_AXIS_LEFTY, -19660)}, 1);
  EXPECT_NEAR(s.pointer.at.y, 512 + 0.5f * Pointer::kMaxSpeed / 60, 1e-3) << "up, half way";
  EXPECT_EQ(stickTravel(3000), 0) << "a resting stick's drift is no push";
  float y = s.pointer.at.y;
  // The stick must be centred first, or its push would add to the single point expected from the
  // d-pad.
  play(s, {axis(SDL_CONTROLLER_AXIS_LEFTY, 0), button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true)}, 1);
  EXPECT_FLOAT_EQ(s.pointer.at.y, y - 1);
  Events out =
      play(s, {button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false),
               button(SDL_CONTROLLER_BUTTON_A, true), button(SDL_CONTROLLER_BUTTON_A, false),
               button(SDL_CONTROLLER_BUTTON_B, true), button(SDL_CONTROLLER_BUTTON_B, false)});
  // Carrying is on here, so releasing A gives nothing, and B gives one event for its press and
  // release together.
  ASSERT_EQ(out.size(), 2u);
  expectTouch(out[0], Type::Down, s.pointer.at);
  EXPECT_EQ(out[1].type, Type::KeyBack);
}

TEST(PointerInput, TheMouseMovingHidesThePointerWhereTheMouseIs) {
  InputState s;
  // The window is half the design size of 768 by 1024 and counts y from the top, so the mouse at
  // 100, 50 becomes x = 100 * 2 = 200 and y = 1024 - 50 * 2 = 924.
  s.windowWidth = 384;
  s.windowHeight = 512;
  play(s, {key(SDLK_UP, true), key(SDLK_UP, false)}, 1);
  ASSERT_TRUE(s.pointer.shown);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 100;
  move.motion.y = 50;
  play(s, {move});
  EXPECT_FALSE(s.pointer.shown);
  EXPECT_FLOAT_EQ(s.pointer.at.x, 200);
  EXPECT_FLOAT_EQ(s.pointer.at.y, 924);
}

TEST(PointerInput, WithSwitchScanningThePressKeysAreTheSwitchAndTheArrowsDoNothing) {
  InputState s;
  s.scanning = true;
  for (SDL_Keycode k : {SDLK_SPACE, SDLK_RETURN}) {
    // The flag stays set after the key is released, so it is cleared here for the second key to
    // prove itself.
    s.pointer.switchPressed = false;
    EXPECT_TRUE(play(s, {key(k, true), key(k, false), key(SDLK_LEFT, true)}, 5).empty());
    EXPECT_TRUE(s.pointer.switchPressed);
    EXPECT_FLOAT_EQ(s.pointer.at.x, 384);
  }
}

}  // namespace
