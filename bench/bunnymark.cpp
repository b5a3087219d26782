// bunnymark: how many moving 32 x 32 blended sprites a renderer draws within a frame of 16.7 ms,
// in a 768 x 1024 window (vsync off, so a frame costs what it costs) and headless. The sides:
// ours (sprites in a scene, drawn by the GL renderer); SDL_Renderer's GL ES 2 driver with its
// batching on (naming the driver through a hint would otherwise turn it off); and the floor, a
// plain GL ES 2 program that knows nothing but these quads: one buffer and one draw call a
// frame, and the same handing the driver 1,024 quads at a time with a flush, as ours does.
// The sides are measured in turn, in an order that alternates from one round to the next
// (the machine's speed drifts); each round prints every side's count and ours against each.
//
//   ./build/release/bench/bunnymark              # window (needs a display), then headless
//   ./build/release/bench/bunnymark headless     # headless only
//   ./build/release/bench/bunnymark window 5     # five rounds (three by default)
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
constexpr int kFlushQuads = 1024;

// A soft round spot: blended everywhere but its middle.
std::vector<uint8_t> spotPixels(bool premultiplied) {
  std::vector<uint8_t> px(kSide * kSide * 4);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Pixel indexes run from 0 to 31, so the centre of the spot lies between pixels 15 and 16,
      // at 15.5.
      float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
      // A corner is about 21.9 pixels from the centre, which would give 1.37. Without the clamp to
      // 1 the alpha below would go negative, and converting that to uint8_t is undefined.
      float d = std::min(1.f, std::sqrt(dx * dx + dy * dy) / 16.f);
      auto a = static_cast<uint8_t>(255 * (1 - d * d));
      uint8_t* p = &px[static_cast<size_t>(y * kSide + x) * 4];
      uint8_t rgb[3] = {240, 120, 160};
      // Premultiplied colour is scaled by alpha: 240 at alpha 128 becomes 240 * 128 / 255 = 120.
      // The product is computed as int, so it can't overflow a byte before the division.
      for (int c = 0; c < 3; ++c)
        p[c] = premultiplied ? static_cast<uint8_t>(rgb[c] * a / 255) : rgb[c];
      p[3] = a;
    }
  return px;
}

// A position in pixels and a velocity in pixels per frame. An edge only turns the velocity round
// and doesn't clamp the position, so a mover can lie one step outside: at 766 with vx 3 it goes to
// 769, turns, and is back at 766 on the next frame.
struct Mover {
  float x, y, vx, vy;
  void step() {
    x += vx;
    y += vy;
    if (x < 0 || x > kW) vx = -vx;
    if (y < 0 || y > kH) vy = -vy;
  }
};

// The seed is fixed, so both renderers get the same movers, and a larger n only adds movers after
// the same first ones. The braces in push_back matter too: they guarantee that the four next()
// calls run from left to right.
std::vector<Mover> movers(int n) {
  std::vector<Mover> m;
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly; dividing by 2^24 gives a
    // value from 0 up to but not including 1. Velocities therefore lie between -4 and 4.
    return static_cast<float>(seed >> 8) / 16777216.f;
  };
  for (int i = 0; i < n; ++i)
    m.push_back({next() * kW, next() * kH, (next() - 0.5f) * 8, (next() - 0.5f) * 8});
  return m;
}

// One side under test: opened (its window or context), set up for n sprites, one frame drawn
// and shown (or finished, off screen), closed.
struct Side {
  const char* name;
  std::function<bool(std::string* error)> open;
  std::function<void(int n)> setUp;
  std::function<void()> frame;
  std::function<void()> close;
};

double medianFrameMs(Side& s, int n) {
  s.setUp(n);
  for (int i = 0; i < kWarmFrames; ++i) s.frame();
  std::vector<double> ms;
  for (int i = 0; i < kTimedFrames; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    s.frame();
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::nth_element(ms.begin(), ms.begin() + kTimedFrames / 2, ms.end());
  return ms[kTimedFrames / 2];
}

// The largest count whose median frame stays within the budget: doubling, then halving the gap.
int largestCount(Side& s) {
  int good = 0, bad = 500;
  while (medianFrameMs(s, bad) <= kBudgetMs) {
    good = bad;
    bad *= 2;
    if (bad > 2000000) return good;
  }
  while (bad - good > std::max(50, good / 50)) {
    int mid = (good + bad) / 2;
    (medianFrameMs(s, mid) <= kBudgetMs ? good : bad) = mid;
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
  // Replaces the whole scene. sprites[i] and m[i] must stay paired by index, because draw() walks
  // both together. With n = 0 it just lets go of the scene and sprites.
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
  // Moves every sprite one step, then draws the tree into fbo; the window run passes 0, the
  // default framebuffer.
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

// --- the floor: a plain GL ES 2 program of textured quads, two triangles each

struct Floor {
  GLuint program = 0, vbo = 0, tex = 0;
  GLint uTransform = -1;
  int flushEvery = 0;  // quads handed over between flushes; 0: one draw call
  std::vector<Mover> m;
  std::vector<float> vertices;  // x, y, u, v

  static GLuint shader(GLenum kind, const char* source, std::string* error) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) *error = "the floor's shader does not compile";
    return ok ? s : 0;
  }
  bool open(std::string* error) {
    const char* vs =
        "attribute vec2 a_pos; attribute vec2 a_uv; uniform vec4 u_transform; varying vec2 v_uv;"
        "void main() { v_uv = a_uv; gl_Position = vec4(a_pos * u_transform.xy + u_transform.zw,"
        " 0.0, 1.0); }";
    const char* fs =
        "precision mediump float; varying vec2 v_uv; uniform sampler2D u_tex;"
        "void main() { gl_FragColor = texture2D(u_tex, v_uv); }";
    GLuint v = shader(GL_VERTEX_SHADER, vs, error), f = shader(GL_FRAGMENT_SHADER, fs, error);
    if (!v || !f) return false;
    program = glCreateProgram();
    glAttachShader(program, v);
    glAttachShader(program, f);
    glBindAttribLocation(program, 0, "a_pos");
    glBindAttribLocation(program, 1, "a_uv");
    glLinkProgram(program);
    glDeleteShader(v);
    glDeleteShader(f);
    uTransform = glGetUniformLocation(program, "u_transform");
    glGenBuffers(1, &vbo);
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    auto px = spotPixels(true);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return true;
  }
  void close() {
    glDeleteTextures(1, &tex);
    glDeleteBuffers(1, &vbo);
    glDeleteProgram(program);
    program = vbo = tex = 0;
  }
  void setUp(int n) {
    m = movers(n);
    vertices.assign(static_cast<size_t>(n) * 6 * 4, 0);
  }
  void draw(GLuint fbo) {
    float* out = vertices.data();
    for (Mover& mv : m) {
      mv.step();
      float x0 = std::floor(mv.x) - kSide / 2, y0 = std::floor(mv.y) - kSide / 2;
      float x1 = x0 + kSide, y1 = y0 + kSide;
      const float quad[6][4] = {{x0, y0, 0, 1}, {x1, y0, 1, 1}, {x1, y1, 1, 0},
                                {x0, y0, 0, 1}, {x1, y1, 1, 0}, {x0, y1, 0, 0}};
      std::memcpy(out, quad, sizeof quad);
      out += 24;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, kW, kH);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glUniform4f(uTransform, 2.f / kW, 2.f / kH, -1, -1);
    glBindTexture(GL_TEXTURE_2D, tex);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(8));
    const auto n = static_cast<GLint>(m.size());
    if (flushEvery == 0) {
      glDrawArrays(GL_TRIANGLES, 0, n * 6);
      return;
    }
    for (GLint first = 0; first < n; first += flushEvery) {
      glDrawArrays(GL_TRIANGLES, first * 6, std::min(flushEvery, n - first) * 6);
      glFlush();
    }
  }
};

// --- SDL_Renderer with its GL ES 2 driver, batching on

struct SdlRendererRun {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* tex = nullptr;
  std::vector<Mover> m;

  bool open(std::string* error) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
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

// --- a GL ES 2 window as the game's window asks for it, for ours and the floor

struct GlWindow {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool open(std::string* error) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window = SDL_CreateWindow("bunnymark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW, kH,
                              SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
      *error = SDL_GetError();
      return false;
    }
    SDL_GL_SetSwapInterval(0);
    return true;
  }
  void show() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_GL_SwapWindow(window);
  }
  void close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
  }
};

// The four sides in a window.
std::vector<Side> windowSides(Ours& ours, GlWindow& gl, std::unique_ptr<engine::GLRenderer>& r,
                              Floor& one, Floor& flushed, SdlRendererRun& sdl) {
  auto floorSide = [&gl](const char* name, Floor& f) {
    return Side{name, [&gl, &f](std::string* e) { return gl.open(e) && f.open(e); },
                [&f](int n) { f.setUp(n); },
                [&gl, &f] {
                  f.draw(0);
                  gl.show();
                },
                [&gl, &f] {
                  f.close();
                  gl.close();
                }};
  };
  return {
      {"ours",
       [&](std::string* e) {
         if (!gl.open(e)) return false;
         r = engine::GLRenderer::create(e);
         return r != nullptr;
       },
       [&ours](int n) { ours.setUp(n); },
       [&] {
         ours.draw(*r, 0);
         gl.show();
       },
       [&] {
         ours.setUp(0);
         r.reset();
         gl.close();
       }},
      floorSide("floor, one draw call", one),
      floorSide("floor, flushed each 1,024", flushed),
      {"SDL_Renderer", [&sdl](std::string* e) { return sdl.open(e); },
       [&sdl](int n) { sdl.m = movers(n); }, [&sdl] { sdl.frame(); }, [&sdl] { sdl.close(); }},
  };
}

// The four sides headless: ours and the floor on the surfaceless EGL frame, SDL_Renderer on
// SDL's off-screen video driver (with nothing to present to, its frame is finished by reading
// one pixel).
std::vector<Side> headlessSides(Ours& ours, std::unique_ptr<headless::OffscreenGL>& gl,
                                std::unique_ptr<engine::Texture>& frame, Floor& one, Floor& flushed,
                                SdlRendererRun& sdl) {
  auto openGl = [&gl, &frame](std::string* e) {
    gl = headless::OffscreenGL::create(kW, kH, e);
    if (!gl) return false;
    frame = std::make_unique<engine::Texture>(kW, kH, "frame");
    return gl->renderer().prepareTarget(*frame);
  };
  auto closeGl = [&gl, &frame] {
    frame.reset();
    gl.reset();
  };
  auto floorSide = [&](const char* name, Floor& f) {
    return Side{name, [openGl, &f](std::string* e) { return openGl(e) && f.open(e); },
                [&f](int n) { f.setUp(n); },
                [&frame, &f] {
                  f.draw(frame->glFramebuffer);
                  glFinish();
                },
                [closeGl, &f] {
                  f.close();
                  closeGl();
                }};
  };
  return {
      {"ours", openGl, [&ours](int n) { ours.setUp(n); },
       [&] {
         ours.draw(gl->renderer(), frame->glFramebuffer);
         gl->renderer().finish();
       },
       [&ours, closeGl] {
         ours.setUp(0);
         closeGl();
       }},
      floorSide("floor, one draw call", one),
      floorSide("floor, flushed each 1,024", flushed),
      {"SDL_Renderer",
       [&sdl](std::string* e) {
         SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
         if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
           *e = std::string("no SDL off-screen video: ") + SDL_GetError();
           return false;
         }
         return sdl.open(e);
       },
       [&sdl](int n) { sdl.m = movers(n); },
       [&sdl] {
         sdl.frame();
         uint32_t px = 0;
         SDL_Rect one{0, 0, 1, 1};
         SDL_RenderReadPixels(sdl.renderer, &one, SDL_PIXELFORMAT_ABGR8888, &px, 4);
       },
       [&sdl] {
         sdl.close();
         SDL_QuitSubSystem(SDL_INIT_VIDEO);
       }},
  };
}

// Rounds of every side, the order reversed every other round; false when a side cannot open.
bool measure(const char* where, std::vector<Side> sides, int rounds) {
  std::vector<std::vector<int>> counts(sides.size());
  for (int round = 0; round < rounds; ++round) {
    std::vector<size_t> order(sides.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = round % 2 ? order.size() - 1 - i : i;
    std::vector<int> got(sides.size(), 0);
    for (size_t i : order) {
      std::string error;
      if (!sides[i].open(&error)) {
        std::printf("%s: %s cannot be measured (%s)\n", where, sides[i].name, error.c_str());
        sides[i].close();
        return false;
      }
      got[i] = largestCount(sides[i]);
      sides[i].close();
      counts[i].push_back(got[i]);
    }
    std::printf("%s, round %d (%s first):", where, round + 1, sides[order[0]].name);
    for (size_t i = 0; i < sides.size(); ++i)
      std::printf("%s %s %d", i ? "," : "", sides[i].name, got[i]);
    std::printf("; ours against each:");
    for (size_t i = 1; i < sides.size(); ++i)
      std::printf("%s %.2fx", i > 1 ? "," : "",
                  got[i] > 0 ? static_cast<double>(got[0]) / got[i] : 0);
    std::printf("\n");
    std::fflush(stdout);
  }
  std::printf("%s, median of %d rounds, sprites held at %.1f ms:", where, rounds, kBudgetMs);
  for (size_t i = 0; i < sides.size(); ++i) {
    std::vector<int> c = counts[i];
    std::nth_element(c.begin(), c.begin() + static_cast<long>(c.size() / 2), c.end());
    std::printf("%s %s %d", i ? "," : "", sides[i].name, c[c.size() / 2]);
  }
  std::printf("\n");
  return true;
}

bool runWindow(int rounds) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::printf("window: no display (%s)\n", SDL_GetError());
    return false;
  }
  Ours ours;
  GlWindow gl;
  std::unique_ptr<engine::GLRenderer> renderer;
  Floor one, flushed;
  flushed.flushEvery = kFlushQuads;
  SdlRendererRun sdl;
  bool ok = measure("window 768x1024", windowSides(ours, gl, renderer, one, flushed, sdl), rounds);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ok;
}

bool runHeadless(int rounds) {
  Ours ours;
  std::unique_ptr<headless::OffscreenGL> gl;
  std::unique_ptr<engine::Texture> frame;
  Floor one, flushed;
  flushed.flushEvery = kFlushQuads;
  SdlRendererRun sdl;
  return measure("headless 768x1024", headlessSides(ours, gl, frame, one, flushed, sdl), rounds);
}

}  // namespace

int main(int argc, char** argv) {
  engine::setLogQuiet(true);
  std::string only = argc > 1 ? argv[1] : "";
  int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  bool ok = true;
  if (only != "headless") ok = runWindow(rounds) && ok;
  if (only != "window") ok = runHeadless(rounds) && ok;
  return ok ? 0 : 1;
}
