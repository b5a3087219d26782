// Fuzz target: a particle definition (property-list text) read, emitted from for three seconds
// of frames while the emitter moves, and drawn into a renderer that only looks at the quads.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/io/file_utils.h"
#include "engine/io/plist.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/particle_system.h"

namespace {
class QuadCheck : public engine::Renderer {
 public:
  void drawQuad(const engine::Texture*, const engine::Vertex (&v)[4], engine::BlendFunc) override {
    // Read back every corner, so a position that came out of bad arithmetic is caught here.
    for (const auto& p : v)
      if (!std::isfinite(p.pos.x) || !std::isfinite(p.pos.y)) __builtin_trap();
    ++calls_;
  }
  void pushTarget(engine::Texture&) override {}
  void popTarget() override {}
  void clearTarget(engine::Color4F) override {}
  void flush() override {}
  int drawCalls() const override { return calls_; }
  void resetDrawCalls() override { calls_ = 0; }

 private:
  int calls_ = 0;
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogQuiet(true);
  engine::FileUtils::getInstance()->setDefaultResourceRoot("/nonexistent");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string why;
  auto dict = engine::parsePlist(std::string(reinterpret_cast<const char*>(data), size), &why);
  if (!dict) return 0;
  engine::ParticleSystem system;
  system.initWithDictionary(*dict, "");
  QuadCheck renderer;
  for (int frame = 0; frame < 180; ++frame) {
    system.setPosition({static_cast<float>(frame), 100});
    system.update(1.0f / 60);
    if (frame % 30 == 0) system.draw(renderer, engine::AffineTransform());
  }
  if (system.getParticleCount() > static_cast<size_t>(std::max(0, system.getTotalParticles())))
    __builtin_trap();
  return 0;
}
