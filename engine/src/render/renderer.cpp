// The renderer in use: set by the backend that owns the GL context, read by render textures.
#include "engine/render/renderer.h"

namespace engine {
namespace {
Renderer*& currentRenderer() {
  static Renderer* r = nullptr;
  return r;
}
}  // namespace

Renderer* Renderer::current() {
  return currentRenderer();
}

void Renderer::setCurrent(Renderer* r) {
  currentRenderer() = r;
}

}  // namespace engine
