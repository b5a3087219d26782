// Desktop input: SDL events become the run's touches (placed in design points as the runtime
// places them), back key,
// background and foreground; and the window's size fits the screen.
#include <gtest/gtest.h>

#include "desktop/gl_window.h"
#include "desktop/sdl_input.h"
#include "runtime/view_points.h"

using namespace desktop;
using Type = runtime::ScriptEvent::Type;

namespace {

// SDL_Event is a union, so the type decides which member is filled: motion events carry no single
// button, and `button` is ignored for them. `which` is the mouse's id; passing SDL_TOUCH_MOUSEID
// marks an event SDL made from a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// Finger positions are fractions of the window, 0 to 1 with y downwards, not window units as for
// the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A non-zero `repeat` marks a key-down sent because the key is still held. The modifiers stay
// zero; a test that needs Alt sets them on the returned event.
SDL_Event key(SDL_Keycode k, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}

// `w` and `h` matter to a size change only; the minimise and restore events leave them zero.
SDL_Event window(Uint8 ev, int w = 0, int h = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = ev;
  e.window.data1 = w;
  e.window.data2 = h;
  return e;
}

// An expected event in design points, where y runs up from the bottom edge, against the window's
// y, which runs down.
struct Want {
  Type type;
  float x, y;
};

// Translates the whole list first and only then places the results, so every point is placed with
// the window size `s` has at the end. A resize in the middle of `in` would therefore move the
// earlier points too. `s` is the caller's own and keeps what the events did to it.
void expectTranslated(const std::vector<SDL_Event>& in, InputState& s,
                      const std::vector<Want>& want) {
  std::vector<runtime::ScriptEvent> out;
  for (const auto& e : in) translateEvent(e, s, out);
  // Stops here on a wrong count, since the loop indexes `out` by the length of `want`.
  ASSERT_EQ(out.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    runtime::ScriptEvent placed = inDesignPoints(out[i], s);
    EXPECT_EQ(placed.type, want[i].type);
    EXPECT_FLOAT_EQ(placed.x, want[i].x);
    EXPECT_FLOAT_EQ(placed.y, want[i].y);
  }
}

// Runs the events in a 384 x 512 window, whatever size `s` came with, so x doubles and y becomes
// 1024 - 2y: (100, 50) in the window is (200, 924) in the design. `s` is a copy, so nothing
// carries over to another call.
void expectEvents(const std::vector<SDL_Event>& in, const std::vector<Want>& want,
                  InputState s = {}) {
  s.windowWidth = 384;  // half the design size: exact fit doubles
  s.windowHeight = 512;
  expectTranslated(in, s, want);
}

// Motion with no button held gives nothing, before the press as well as after the release: five
// events in, three out.
TEST(DesktopInput, TheLeftMouseButtonIsTheTouch) {
  expectEvents({mouse(SDL_MOUSEMOTION, 5, 5), mouse(SDL_MOUSEBUTTONDOWN, 100, 50),
                mouse(SDL_MOUSEMOTION, 110, 60), mouse(SDL_MOUSEBUTTONUP, 120, 500),
                mouse(SDL_MOUSEMOTION, 130, 70)},
               {{Type::Down, 200, 924}, {Type::Move, 220, 904}, {Type::Up, 240, 24}});
}

// Click-to-carry: the state a player with the setting on starts from.
InputState carrying() {
  InputState s;
  s.clickToCarry = true;
  return s;
}

// The first release, 3 units from its press, still counts as a click and gives no Up, so the touch
// stays down and follows the pointer. The second press gives the Up, at (130, 80), or (260, 864)
// in the design; its own release and the motion after it give nothing.
TEST(DesktopInput, WithClickToCarryAClickPicksUpThePointerCarriesAndTheNextClickPutsDown) {
  expectEvents({mouse(SDL_MOUSEBUTTONDOWN, 100, 50), mouse(SDL_MOUSEBUTTONUP, 103, 52),
                mouse(SDL_MOUSEMOTION, 110, 60), mouse(SDL_MOUSEMOTION, 120, 70),
                mouse(SDL_MOUSEBUTTONDOWN, 130, 80), mouse(SDL_MOUSEBUTTONUP, 130, 80),
                mouse(SDL_MOUSEMOTION, 140, 90)},
               {{Type::Down, 200, 924},
                {Type::Move, 220, 904},
                {Type::Move, 240, 884},
                {Type::Up, 260, 864}},
               carrying());
}

// The pointer moves 50 units before the release, too far for a click, so the release gives the Up
// and nothing is carried afterwards.
TEST(DesktopInput, WithClickToCarryADragIsStillADrag) {
  expectEvents({mouse(SDL_MOUSEBUTTONDOWN, 100, 50), mouse(SDL_MOUSEMOTION, 150, 50),
                mouse(SDL_MOUSEBUTTONUP, 150, 50), mouse(SDL_MOUSEMOTION, 160, 50)},
               {{Type::Down, 200, 924}, {Type::Move, 300, 924}, {Type::Up, 300, 924}}, carrying());
}

TEST(DesktopInput, ClickToCarryLeavesClicksPlainWhereItDoesNotApply) {
  InputState menus = carrying();
  menus.carryHere = false;
  expectEvents({mouse(SDL_MOUSEBUTTONDOWN, 100, 50), mouse(SDL_MOUSEBUTTONUP, 100, 50)},
               {{Type::Down, 200, 924}, {Type::Up, 200, 924}}, menus);
}

// Both ways of losing a carried touch run through the same steps. By then `out` holds Down and
// Move, and the finger must add nothing, so the Cancel is expected at index 2. Minimising may add
// a Background after it, hence the check for at least three events.
TEST(DesktopInput, ACarriedTouchIsCancelledWhenCarryingStopsOrTheWindowGoes) {
  for (bool minimise : {false, true}) {
    InputState s = carrying();
    s.windowWidth = 384;
    s.windowHeight = 512;
    std::vector<runtime::ScriptEvent> out;
    for (const auto& e : {mouse(SDL_MOUSEBUTTONDOWN, 100, 50), mouse(SDL_MOUSEBUTTONUP, 100, 50),
                          mouse(SDL_MOUSEMOTION, 110, 60)})
      translateEvent(e, s, out);
    EXPECT_TRUE(touchHeld(s));
    translateEvent(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), s, out);  // one touch at a time
    if (minimise)
      translateEvent(window(SDL_WINDOWEVENT_MINIMIZED), s, out);
    else
      setCarryHere(false, s, out);
    EXPECT_FALSE(touchHeld(s));
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[2].type, Type::Cancel) << minimise;
    // The next click is an ordinary one again (the window came back, or it is a menu).
    out.clear();
    // Cleared by hand because a restored event would add a Foreground to `out` and upset the count
    // below.
    s.background = false;
    translateEvent(mouse(SDL_MOUSEBUTTONDOWN, 10, 10), s, out);
    translateEvent(mouse(SDL_MOUSEBUTTONUP, 10, 10), s, out);
    ASSERT_EQ(out.size(), minimise ? 1u : 2u);  // after minimising, carrying still applies
    EXPECT_EQ(out[0].type, Type::Down);
  }
}

// The last release is of the left button, but no accepted press came before it, so it gives
// nothing either.
TEST(DesktopInput, OtherButtonsAndMouseEventsMadeFromTouchesAreDropped) {
  expectEvents({mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
                mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                mouse(SDL_MOUSEBUTTONUP, 10, 10)},
               {});
}

// Finger 8 is ignored from its press to its release, and its release does not end finger 7's
// touch. With y turned over, (0.5, 0.25) is 0.5 x 768 = 384 and 0.75 x 1024 = 768.
TEST(DesktopInput, OnlyTheFirstFingerIsTheTouch) {
  expectEvents({finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
                finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f),
                finger(SDL_FINGERUP, 8, 0.2f, 0.2f), finger(SDL_FINGERUP, 7, 1, 1)},
               {{Type::Down, 384, 768}, {Type::Move, 192, 512}, {Type::Up, 768, 0}});
}

// The held Escape's repeat and an ordinary letter give nothing. A back key has no place and is
// expected at 0, 0, not at the (0, 1024) a touch in the window's top left corner gets.
TEST(DesktopInput, EscapeAndTheBackButtonAreTheBackKey) {
  expectEvents({key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_a), key(SDLK_AC_BACK)},
               {{Type::KeyBack, 0, 0}, {Type::KeyBack, 0, 0}});
}

// Restoring a window that was not minimised, and minimising it twice, give nothing. A touch still
// held is cancelled before the Background.
TEST(DesktopInput, MinimisingIsTheBackgroundAndRestoringTheForeground) {
  expectEvents({window(SDL_WINDOWEVENT_RESTORED), mouse(SDL_MOUSEBUTTONDOWN, 0, 0),
                window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_MINIMIZED),
                window(SDL_WINDOWEVENT_RESTORED)},
               {{Type::Down, 0, 1024},
                {Type::Cancel, 0, 0},
                {Type::Background, 0, 0},
                {Type::Foreground, 0, 0}});
}

// The new size comes from the event itself: at 1536 x 2048 the scale is one half, so (1536, 1024)
// lands on (768, 512). The resize and the quit only set flags in the state, which leaves the press
// as the one event.
TEST(DesktopInput, ResizingChangesTheScaleAndQuittingIsNoted) {
  InputState s;
  std::vector<runtime::ScriptEvent> out;
  translateEvent(window(SDL_WINDOWEVENT_SIZE_CHANGED, 1536, 2048), s, out);
  translateEvent(mouse(SDL_MOUSEBUTTONDOWN, 1536, 1024), s, out);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  translateEvent(quit, s, out);
  ASSERT_EQ(out.size(), 1u);
  runtime::ScriptEvent placed = inDesignPoints(out[0], s);
  EXPECT_FLOAT_EQ(placed.x, 768);
  EXPECT_FLOAT_EQ(placed.y, 512);
  EXPECT_TRUE(s.resized);
  EXPECT_TRUE(s.quit);
}

// Calls expectTranslated directly, as expectEvents would overwrite the window size. A press in a
// bar is dropped with its release, while x = 200 is already the picture's edge. Inside, x = 500
// gives (500 - 200) / 600 x 768 = 384; (950, 900) is held to the corner (768, 0). The finger's
// fractions are of the whole window, bars included, so 0.5, 0.5 is the centre.
TEST(DesktopInput, InAWiderWindowTheBarsTakeNoTouchAndADragStaysOnThePicture) {
  InputState s;
  s.windowWidth = 1000;  // the 3:4 picture is 600 x 800 with 200-unit bars on both sides
  s.windowHeight = 800;
  expectTranslated({mouse(SDL_MOUSEBUTTONDOWN, 100, 400), mouse(SDL_MOUSEBUTTONUP, 100, 400),
                    mouse(SDL_MOUSEBUTTONDOWN, 200, 0), mouse(SDL_MOUSEMOTION, 500, 400),
                    mouse(SDL_MOUSEMOTION, 950, 900), mouse(SDL_MOUSEBUTTONUP, 800, 800),
                    finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)},
                   s,
                   {{Type::Down, 0, 1024},
                    {Type::Move, 384, 512},
                    {Type::Move, 768, 0},
                    {Type::Up, 768, 0},
                    {Type::Down, 384, 512}});
}

// Plain Enter presses with the keys' pointer instead (pointer_input_test.cpp).
TEST(DesktopInput, F11AndAltEnterAskForFullScreenAndPlainEnterDoesNot) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    bool toggles;
  } cases[] = {{SDLK_F11, 0, true},
               {SDLK_RETURN, KMOD_LALT, true},
               {SDLK_KP_ENTER, KMOD_RALT, true},
               {SDLK_RETURN, 0, false},
               {SDLK_f, 0, false}};
  for (const auto& c : cases) {
    // A fresh state for each case, so a full-screen request from one cannot pass for the next
    // one's.
    InputState s;
    std::vector<runtime::ScriptEvent> out;
    SDL_Event e = key(c.key);
    e.key.keysym.mod = c.mod;
    translateEvent(e, s, out);
    EXPECT_EQ(s.toggleFullscreen, c.toggles) << SDL_GetKeyName(c.key) << " " << c.mod;
    // Only Enter without Alt gives an event; the full-screen keys and the letter leave `out`
    // empty.
    EXPECT_EQ(out.empty(), c.key != SDLK_RETURN || c.mod != 0);
  }
}

// The tighter side sets the scale and the rest is split between two bars: in 1000 x 800 the height
// allows 800 x 768 / 1024 = 600 across, leaving (1000 - 600) / 2 = 200 on each side.
TEST(DesktopWindow, ThePictureKeepsTheFramesShapeBetweenBars) {
  struct Case {
    int aw, ah, fw, fh, x, y, w, h;
  } cases[] = {
      {768, 1024, 768, 1024, 0, 0, 768, 1024},   // the frame's own shape: no bars
      {1000, 800, 768, 1024, 200, 0, 600, 800},  // wider: bars left and right
      {600, 1000, 768, 1024, 0, 100, 600, 800},  // taller: bars above and below
      {1920, 1080, 1024, 768, 240, 0, 1440, 1080},
      {1, 1000, 768, 1024, 0, 499, 1, 1},  // never nothing at all
  };
  for (const auto& c : cases) {
    runtime::Box r = runtime::letterbox(c.aw, c.ah, c.fw, c.fh);
    // Compared as vectors so that a failure prints all four numbers together.
    EXPECT_EQ((std::vector<int>{r.x, r.y, r.w, r.h}), (std::vector<int>{c.x, c.y, c.w, c.h}))
        << c.aw << "x" << c.ah;
  }
}

// Each side of a remembered size is cut to the screen separately, so 3000 x 2000 becomes 1280 x
// 800 and need not keep the frame's shape. Without a usable size the window is 540 x 720: nine
// tenths of the screen's 800, at 3:4.
TEST(DesktopWindow, ARememberedSizeIsUsedShrunkToTheScreenAndATinyOneIsIgnored) {
  SDL_Rect screen{0, 0, 1280, 800};
  struct Case {
    WindowPrefs prefs;
    int w, h;
  } cases[] = {{{900, 600, false}, 900, 600},
               {{3000, 2000, false}, 1280, 800},
               {{20, 20, false}, 540, 720},
               {{0, 0, true}, 540, 720}};
  for (const auto& c : cases) {
    SDL_Point p = openingSize(768, 1024, c.prefs, screen);
    EXPECT_EQ(p.x, c.w) << c.prefs.width;
    EXPECT_EQ(p.y, c.h) << c.prefs.width;
  }
}

// The window may take nine tenths of the screen: 1080 x 0.9 = 972 high, and 972 x 3 / 4 = 729
// wide. A frame that fits within that is not enlarged, and a screen size of zero leaves it as
// asked.
TEST(DesktopWindow, FitsTheScreenAtTheFramesShape) {
  struct Case {
    int fw, fh, sw, sh, w, h;
  } cases[] = {
      {768, 1024, 1920, 1080, 729, 972},   // too tall: shrunk, still 3:4
      {768, 1024, 2560, 1440, 768, 1024},  // fits: as asked
      {1024, 768, 1280, 800, 960, 720},    // landscape
      {768, 1024, 0, 0, 768, 1024},        // no screen size known
  };
  for (const auto& c : cases) {
    SDL_Point p = fitToScreen(c.fw, c.fh, c.sw, c.sh);
    EXPECT_EQ(p.x, c.w) << c.sw << "x" << c.sh;
    EXPECT_EQ(p.y, c.h) << c.sw << "x" << c.sh;
  }
}

}  // namespace
