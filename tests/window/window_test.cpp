// The desktop window under a real X server (the suite runs this under Xvfb, with no window
// manager): bars keep the picture's shape when the window changes shape, touches map exactly
// into the picture, F11 toggles full screen (the window really covers the screen and comes back,
// the picture laid out for what it really is) and the windowed size is what is remembered, and
// the in-game dialog takes Enter, Escape and clicks while the game hears none of them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "desktop/desktop_backend.h"
#include "engine/io/image_decoder.h"
#include "engine/scene/layer.h"
#include "runtime/frame.h"
#include "runtime/view_points.h"
#include "test_support.h"

using Type = runtime::ScriptEvent::Type;

namespace {

class WindowTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* d = engine::Director::getInstance();
    d->setFrameSize({768, 1024});
    d->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
    backend = std::make_unique<desktop::DesktopBackend>(desktop::WindowPrefs{600, 800, false});
    runtime::RunOptions opts;
    std::string error;
    ASSERT_TRUE(backend->start(opts, &error)) << error;
    window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    auto surface = backend->surface(runtime::SurfaceAsk::AtStart);
    ASSERT_TRUE(surface);
    screen = runtime::Frame::create(*surface, {}, {}, &error);
    ASSERT_TRUE(screen) << error;
    runScene(engine::Scene::create());
    auto white = engine::LayerColor::create({255, 255, 255, 255});
    engine::Director::getInstance()->getRunningScene()->addChild(white);
  }
  void TearDown() override {
    screen.reset();
    backend.reset();
    EngineTest::TearDown();
  }
  // Lets the window system deliver what was asked for (within 3 s, however busy the machine),
  // then a little more, taking the backend's input all along.
  void pollUntil(const std::function<bool()>& done) {
    std::vector<runtime::ScriptEvent> out;
    int settle = 5;
    for (int i = 0; i < 150 && settle > 0; ++i) {
      SDL_Delay(20);
      SDL_PumpEvents();
      backend->pollInput(out);
      if (done()) --settle;
    }
  }
  void resize(int w, int h) {
    SDL_SetWindowSize(window, w, h);
    pollUntil([&] {
      desktop::WindowPrefs p = backend->windowPrefs();
      return p.width == w && p.height == h;
    });
  }
  void waitForFullscreen(bool on) {
    pollUntil([&] {
      int w = 0;
      SDL_GL_GetDrawableSize(window, &w, nullptr);
      return backend->windowPrefs().fullscreen == on && (w == 1280) == on;
    });
  }
  void push(SDL_Event e) {
    SDL_PushEvent(&e);
    backend->pollInput(events);
  }
  void key(SDL_Keycode k, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.windowID = SDL_GetWindowID(window);
    push(e);
  }
  void click(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      e.button.windowID = SDL_GetWindowID(window);
      push(e);
    }
  }
  // The second of two frames: the window's buffers take a new size at a swap.
  std::shared_ptr<engine::Image> frame() {
    for (int i = 0; i < 2; ++i) {
      auto surface = backend->surface(runtime::SurfaceAsk::FrameWithPicture);
      screen->begin(*surface, 768, 1024);
      engine::Director::getInstance()->drawScene();
      screen->end(backend->overlay());
      if (i == 0) backend->waitForNextFrame(0);
    }
    std::string file = tempDir + "/frame.png";
    EXPECT_TRUE(screen->capture(file));
    std::string why;
    auto img = engine::decodePngFile(file, &why);
    EXPECT_TRUE(img) << why;
    return img;
  }
  void openExitDialog() {
    backend->showAlert({"Tessaran", "Are you sure you want exit?", "NO", "YES", ""},
                       [this](int b) { answers.push_back(b); });
    backend->pollInput(events);
  }
  // Where the game would see a touch of the window's, as the run places it.
  engine::Vec2 inDesign(const runtime::ScriptEvent& e) const {
    engine::Size view = *backend->viewSize();
    runtime::ViewArea area{
        static_cast<int>(view.width), static_cast<int>(view.height), 768, 1024, {768, 1024}};
    return *runtime::toDesign(area, e.x, e.y, false);
  }
  std::unique_ptr<desktop::DesktopBackend> backend;
  std::unique_ptr<runtime::Frame> screen;
  SDL_Window* window = nullptr;
  std::vector<runtime::ScriptEvent> events;
  std::vector<int> answers;
};

// The window's size as the X server has it, asked of xdotool (not of SDL, whose own idea of it
// is what is being checked).
SDL_Point shownSize(SDL_Window* window) {
  std::string title = "window-test-" + std::to_string(getpid());
  SDL_SetWindowTitle(window, title.c_str());
  std::string command =
      "xdotool search --name '^" + title + "$' getwindowgeometry --shell %@ 2>/dev/null";
  SDL_Point size{0, 0};
  if (FILE* p = popen(command.c_str(), "r")) {
    char line[128];
    while (std::fgets(line, sizeof line, p)) {
      std::sscanf(line, "WIDTH=%d", &size.x);
      std::sscanf(line, "HEIGHT=%d", &size.y);
    }
    pclose(p);
  }
  return size;
}

int brightness(const engine::Image& img, int x, int y) {
  const uint8_t* p = img.pixel(x, y);
  return (p[0] + p[1] + p[2]) / 3;
}

TEST_F(WindowTest, AWiderWindowShowsThePictureInShapeBetweenBarsAndTouchesMapIntoIt) {
  resize(1000, 800);
  auto img = frame();
  ASSERT_TRUE(img);
  ASSERT_EQ(img->width, 1000);
  ASSERT_EQ(img->height, 800);
  // The 3:4 picture is 600 wide in the middle: 200 pixels of bar on each side.
  for (int x : {5, 195, 805, 995}) EXPECT_LT(brightness(*img, x, 400), 10) << x;
  for (int x : {205, 500, 795}) EXPECT_GT(brightness(*img, x, 400), 245) << x;
  click(500, 400);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, Type::Down);
  EXPECT_FLOAT_EQ(inDesign(events[0]).x, 384);
  EXPECT_FLOAT_EQ(inDesign(events[0]).y, 1024 - 400 * 1024 / 800.f);
}

TEST_F(WindowTest, ATallerWindowPutsTheBarsAboveAndBelow) {
  resize(600, 1000);
  auto img = frame();
  ASSERT_TRUE(img);
  for (int y : {5, 95, 905, 995}) EXPECT_LT(brightness(*img, 300, y), 10) << y;
  for (int y : {105, 500, 895}) EXPECT_GT(brightness(*img, 300, y), 245) << y;
}

TEST_F(WindowTest, F11TogglesFullScreenAndTheWindowedSizeIsWhatIsRemembered) {
  resize(400, 900);
  key(SDLK_F11);
  waitForFullscreen(true);
  desktop::WindowPrefs full = backend->windowPrefs();
  EXPECT_TRUE(full.fullscreen);
  EXPECT_EQ(full.width, 400);
  EXPECT_EQ(full.height, 900);
  // No window manager runs here: the window itself covers the 1280 x 1024 screen, and the
  // picture keeps its shape in it.
  SDL_Point shown = shownSize(window);
  EXPECT_EQ(shown.x, 1280);
  EXPECT_EQ(shown.y, 1024);
  auto img = frame();
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 1280);
  EXPECT_LT(brightness(*img, 10, 512), 10);
  EXPECT_GT(brightness(*img, 640, 512), 245);
  key(SDLK_RETURN, KMOD_LALT);
  waitForFullscreen(false);
  EXPECT_FALSE(backend->windowPrefs().fullscreen);
  // Back in its 400 x 900 window, the whole picture, with bars above and below (3:4 in 400 wide
  // is 533 high).
  shown = shownSize(window);
  EXPECT_EQ(shown.x, 400);
  EXPECT_EQ(shown.y, 900);
  img = frame();
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 400);
  EXPECT_EQ(img->height, 900);
  for (int y : {100, 170}) EXPECT_LT(brightness(*img, 200, y), 10) << y;
  for (int y : {190, 450, 710}) EXPECT_GT(brightness(*img, 200, y), 245) << y;
  for (int x : {2, 397}) EXPECT_GT(brightness(*img, x, 450), 245) << x;
  EXPECT_TRUE(events.empty());  // the game hears neither key
}

// A gamepad plugged in (a virtual one, through SDL's game controller API as a real pad comes):
// its stick moves the pointer, which is drawn over the picture, and A presses there.
TEST_F(WindowTest, AGamepadMovesThePointerDrawnOverThePictureAndPressesWithA) {
  backend->waitForNextFrame(0);  // the pads are looked for once a frame shows
  int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
  pollUntil([&] { return SDL_GameControllerFromInstanceID(id) != nullptr; });
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(id);
  ASSERT_NE(pad, nullptr) << "the backend opened the pad";
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  for (int i = 0; i < 10; ++i) {  // ten frames at full speed: 80 points to the right
    SDL_PumpEvents();
    backend->pollInput(events);
  }
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  SDL_PumpEvents();
  backend->pollInput(events);
  EXPECT_TRUE(events.empty()) << "moving alone touches nothing";
  // The ring's dark rim around the pointer at (464, 512), in the 600 x 800 window.
  auto img = frame();
  ASSERT_TRUE(img);
  auto px = [](float design) { return static_cast<int>(design * 600 / 768.f); };
  EXPECT_LT(brightness(*img, px(464 + 32), 400), 120);
  EXPECT_GT(brightness(*img, px(464), 400), 245) << "its middle shows the picture";
  EXPECT_GT(brightness(*img, px(384), 400), 245) << "where it was is picture again";
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_PumpEvents();
  backend->pollInput(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, Type::Down);
  EXPECT_NEAR(events[0].x, 464, 0.01);
  EXPECT_NEAR(events[0].y, 512, 0.01);
  SDL_JoystickDetachVirtual(device);
}

TEST_F(WindowTest, TheDialogIsDrawnOverThePictureAndTakesEnterAndEscapeAsNo) {
  openExitDialog();
  auto img = frame();
  ASSERT_TRUE(img);
  EXPECT_LT(brightness(*img, 20, 20), 200);  // the picture behind is dimmed
  key(SDLK_RETURN);
  openExitDialog();
  key(SDLK_ESCAPE);
  EXPECT_EQ(answers, (std::vector<int>{-2, -2}));
  EXPECT_TRUE(events.empty());  // no back key reached the game
}

TEST_F(WindowTest, TheDialogsYesMustBeClickedAndClosingTheWindowIsYes) {
  openExitDialog();
  // In the 600 x 800 window the YES button's centre is at design (529, 391).
  click(static_cast<int>(529 * 600 / 768.f), static_cast<int>((1024 - 391) * 800 / 1024.f));
  EXPECT_EQ(answers, std::vector<int>{-1});
  openExitDialog();
  click(30, 30);  // beside the panel: nothing
  EXPECT_EQ(answers, std::vector<int>{-1});
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_EQ(answers, (std::vector<int>{-1, -1}));
  EXPECT_TRUE(backend->quitRequested());
  EXPECT_TRUE(events.empty());
}

}  // namespace
