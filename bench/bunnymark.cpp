// bunnymark: how many moving 32 x 32 blended sprites each renderer draws within a frame of
// 16.7 ms: ours (sprites in a scene, drawn by the GL renderer) and SDL_Renderer's GL ES 2
// driver, one after the other in one program, in a 768 x 1024 window (vsync off, so a frame
// costs what it costs) and headless (ours on the surfaceless EGL frame, SDL's on its
// off-screen video driver). Prints the largest count each holds and the ratio.
//
//   ./build/release/bench/bunnymark            # window (needs a display) and headless
//   ./build/release/bench/bunnymark headless   # headless only
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/log.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "offscreen_gl.h"

namespace {

constexpr int kW = 768, kH = 1024, kSide = 32;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr int kWarmFrames = 5, kTimedFrames = 30;

// A soft round spot: blended everywhere but its middle.
std::vector<uint8_t> spotPixels(bool premultiplied) {
  std::vector<uint8_t> px(kSide * kSide * 4);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
      float d = std::min(1.f, std::sqrt(dx * dx + dy * dy) / 16.f);
      auto a = static_cast<uint8_t>(255 * (1 - d * d));
      uint8_t* p = &px[static_cast<size_t>(y * kSide + x) * 4];
      uint8_t rgb[3] = {240, 120, 160};
      for (int c = 0; c < 3; ++c)
        p[c] = premultiplied ? static_cast<uint8_t>(rgb[c] * a / 255) : rgb[c];
      p[3] = a;
    }
  return px;
}

struct Mover {
  float x, y, vx, vy;
  void step() {
    x += vx;
    y += vy;
    if (x < 0 || x > kW) vx = -vx;
    if (y < 0 || y > kH) vy = -vy;
  }
};

std::vector<Mover> movers(int n) {
  std::vector<Mover> m;
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 16777216.f;
  };
  for (int i = 0; i < n; ++i)
    m.push_back({next() * kW, next() * kH, (next() - 0.5f) * 8, (next() - 0.5f) * 8});
  return m;
}

// One renderer under test: set up for n sprites, then draw (and present) one frame.
struct Contender {
  std::function<void(int n)> setUp;
  std::function<void()> frame;
};

double medianFrameMs(Contender& c, int n) {
  c.setUp(n);
  for (int i = 0; i < kWarmFrames; ++i) c.frame();
  std::vector<double> ms;
  for (int i = 0; i < kTimedFrames; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    c.frame();
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::nth_element(ms.begin(), ms.begin() + kTimedFrames / 2, ms.end());
  return ms[kTimedFrames / 2];
}

// The largest count whose median frame stays within the budget: doubling, then halving the gap.
int largestCount(Contender& c) {
  int good = 0, bad = 500;
  while (medianFrameMs(c, bad) <= kBudgetMs) {
    good = bad;
    bad *= 2;
    if (bad > 2000000) return good;
  }
  while (bad - good > std::max(50, good / 50)) {
    int mid = (good + bad) / 2;
    (medianFrameMs(c, mid) <= kBudgetMs ? good : bad) = mid;
  }
  return good;
}

// --- ours: a scene of sprites drawn through the GL renderer into a given frame

struct Ours {
  std::shared_ptr<engine::Scene> scene;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  std::vector<Mover> m;
  std::shared_ptr<engine::Texture> tex;

  Ours() {
    auto img = std::make_shared<engine::Image>();
    img->width = img->height = kSide;
    img->rgba = spotPixels(true);
    tex = std::make_shared<engine::Texture>(img, "spot");
  }
  void setUp(int n) {
    scene = engine::Scene::create();
    sprites.clear();
    m = movers(n);
    for (int i = 0; i < n; ++i) {
      auto s = engine::Sprite::createWithTexture(tex);
      scene->addChild(s);
      sprites.push_back(s);
    }
  }
  void draw(engine::GLRenderer& r, uint32_t fbo) {
    for (size_t i = 0; i < m.size(); ++i) {
      m[i].step();
      // Whole pixels, as SDL_Renderer's integer rectangles place them.
      sprites[i]->setPosition({std::floor(m[i].x), std::floor(m[i].y)});
    }
    r.beginFrame(fbo, kW, kH, {kW, kH}, {0, 0, 0, 1});
    engine::drawTree(r, *scene, engine::AffineTransform::identity());
    r.endFrame();
  }
};

// --- SDL_Renderer with its GL ES 2 driver

struct SdlRendererRun {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* tex = nullptr;
  std::vector<Mover> m;

  bool open(std::string* error) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    window = SDL_CreateWindow("bunnymark: SDL_Renderer", SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, kW, kH, 0);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
      *error = SDL_GetError();
      return false;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    if (std::strcmp(info.name, "opengles2") != 0) {
      *error = std::string("SDL gave its \"") + info.name + "\" driver, not opengles2";
      return false;
    }
    tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSide,
                            kSide);
    auto px = spotPixels(false);
    SDL_UpdateTexture(tex, nullptr, px.data(), kSide * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return true;
  }
  void close() {
    if (tex) SDL_DestroyTexture(tex);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    tex = nullptr;
    renderer = nullptr;
    window = nullptr;
  }
  void frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect dst{0, 0, kSide, kSide};
    for (auto& mv : m) {
      mv.step();
      dst.x = static_cast<int>(mv.x) - kSide / 2;
      dst.y = static_cast<int>(mv.y) - kSide / 2;
      SDL_RenderCopy(renderer, tex, nullptr, &dst);
    }
    SDL_RenderPresent(renderer);
  }
};

// --- our renderer in a window: GL ES 2 as the game's window asks for it

struct OursInWindow {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<engine::GLRenderer> renderer;
  bool open(std::string* error) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window = SDL_CreateWindow("bunnymark: ours", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW,
                              kH, SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
      *error = SDL_GetError();
      return false;
    }
    SDL_GL_SetSwapInterval(0);
    renderer = engine::GLRenderer::create(error);
    return renderer != nullptr;
  }
  void close() {
    renderer.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
  }
};

void report(const char* where, int ours, int sdl) {
  std::printf("%s: ours %d sprites, SDL_Renderer (opengles2) %d sprites at %.1f ms: %.2fx\n", where,
              ours, sdl, kBudgetMs, sdl > 0 ? static_cast<double>(ours) / sdl : 0.0);
  std::fflush(stdout);
}

bool runWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::printf("window: no display (%s)\n", SDL_GetError());
    return false;
  }
  std::string error;
  Ours ours;
  int oursCount = 0, sdlCount = 0;
  {
    OursInWindow w;
    if (!w.open(&error)) {
      std::printf("window: no GL ES context (%s)\n", error.c_str());
      w.close();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
    Contender c{[&](int n) { ours.setUp(n); },
                [&] {
                  SDL_Event e;
                  while (SDL_PollEvent(&e)) {
                  }
                  ours.draw(*w.renderer, 0);
                  SDL_GL_SwapWindow(w.window);
                }};
    oursCount = largestCount(c);
    ours.setUp(0);
    w.close();
  }
  {
    SdlRendererRun s;
    if (!s.open(&error)) {
      std::printf("window: no SDL_Renderer (%s)\n", error.c_str());
      s.close();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
    Contender c{[&](int n) { s.m = movers(n); }, [&] { s.frame(); }};
    sdlCount = largestCount(c);
    s.close();
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  report("window 768x1024", oursCount, sdlCount);
  return true;
}

bool runHeadless() {
  std::string error;
  int oursCount = 0, sdlCount = 0;
  {
    auto gl = headless::OffscreenGL::create(kW, kH, &error);
    if (!gl) {
      std::printf("headless: no EGL context (%s)\n", error.c_str());
      return false;
    }
    Ours ours;
    engine::Texture frame(kW, kH, "frame");
    gl->renderer().prepareTarget(frame);
    Contender c{[&](int n) { ours.setUp(n); },
                [&] {
                  ours.draw(gl->renderer(), frame.glFramebuffer);
                  gl->renderer().finish();
                }};
    oursCount = largestCount(c);
    ours.setUp(0);
    ours.tex.reset();
  }
  {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      std::printf("headless: no SDL off-screen video (%s)\n", SDL_GetError());
      return false;
    }
    SdlRendererRun s;
    if (!s.open(&error)) {
      std::printf("headless: no SDL_Renderer (%s)\n", error.c_str());
      s.close();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
    // Off screen there is nothing to present to: the frame is finished by reading one pixel.
    Contender c{[&](int n) { s.m = movers(n); },
                [&] {
                  s.frame();
                  uint32_t px = 0;
                  SDL_Rect one{0, 0, 1, 1};
                  SDL_RenderReadPixels(s.renderer, &one, SDL_PIXELFORMAT_ABGR8888, &px, 4);
                }};
    sdlCount = largestCount(c);
    s.close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  report("headless 768x1024", oursCount, sdlCount);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  engine::setLogQuiet(true);
  bool headlessOnly = argc > 1 && std::strcmp(argv[1], "headless") == 0;
  bool ok = true;
  if (!headlessOnly) ok = runWindow() && ok;
  ok = runHeadless() && ok;
  return ok ? 0 : 1;
}
