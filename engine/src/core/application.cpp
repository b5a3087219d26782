// The one application object and the current platform backend.
#include "engine/core/application.h"

#include "engine/core/platform.h"

namespace engine {
namespace {
Application*& app() {
  static Application* a = nullptr;
  return a;
}
// Kept apart from the Application object, so attributes can be set before one is constructed.
GLContextAttrs& glAttrs() {
  static GLContextAttrs a;
  return a;
}
Platform*& platform() {
  static Platform* p = nullptr;
  return p;
}
}  // namespace

Application::Application() {
  app() = this;
}
Application::~Application() {
  // Clears the pointer only if it still refers to this object: destroying an older Application
  // leaves a newer one registered.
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

Platform* Platform::current() {
  return platform();
}
void Platform::setCurrent(Platform* p) {
  platform() = p;
}

}  // namespace engine
