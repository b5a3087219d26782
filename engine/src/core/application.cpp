// The one application object and the current platform backend.
#include "engine/core/application.h"

#include <algorithm>
#include <utility>

#include "engine/core/platform.h"

namespace engine {
namespace {
Application*& app() {
  static Application* a = nullptr;
  return a;
}
GLContextAttrs& glAttrs() {
  static GLContextAttrs a;
  return a;
}
DrawStateList& drawStates() {
  static DrawStateList l;
  return l;
}
Platform*& platform() {
  static Platform* p = nullptr;
  return p;
}
}  // namespace

Application::Application() {
  // The object built last becomes the current one.
  app() = this;
}
Application::~Application() {
  // An older object destroyed after a newer one was built must not clear the newer one's
  // registration.
  if (app() == this) app() = nullptr;
}
Application* Application::getInstance() {
  return app();
}
void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
  glAttrs() = attrs;
}
GLContextAttrs Application::getGLContextAttrs() {
  return glAttrs();
}
void Application::setDrawStates(DrawStateList list) {
  // Keeps firstFrame at most the number of states: 5 with three states becomes 3. This has to come
  // before the move, which hands the states away.
  list.firstFrame = std::min(list.firstFrame, list.states.size());
  drawStates() = std::move(list);
}
const DrawStateList& Application::getDrawStates() {
  return drawStates();
}

Platform* Platform::current() {
  return platform();
}
void Platform::setCurrent(Platform* p) {
  // Only the pointer is kept, so the caller owns the platform and must clear this before
  // destroying it.
  platform() = p;
}

}  // namespace engine
