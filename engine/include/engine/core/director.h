// Director: the one running scene, the design resolution, scene changes and transitions, pause
// and resume, and the frame: actions, then per-frame callbacks, then timers, then drawing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/events.h"
#include "engine/math/geometry.h"
#include "engine/scene/layer.h"

namespace engine {

class Scene;
class Node;

enum class ResolutionPolicy { ExactFit };

class Director {
 public:
  static Director* getInstance();
  // Back to the state of a fresh process (tests, and the runner before launch).
  static void reset();

  // The frame (window) size in pixels, set by the platform.
  void setFrameSize(Size s);
  Size getFrameSize() const { return frameSize_; }
  void setDesignResolutionSize(float w, float h, ResolutionPolicy p);
  // The design size once it is set, before that the frame size.
  Size getWinSize() const { return hasDesign_ ? designSize_ : frameSize_; }
  // Window pixels (origin top-left) to design points (origin bottom-left), and back.
  Vec2 convertToGL(Vec2 view) const;
  Vec2 convertToUI(Vec2 gl) const;

  void runWithScene(const std::shared_ptr<Scene>& s) { replaceScene(s); }
  // Takes effect at the end of the current frame's logic; the old scene is destroyed.
  void replaceScene(const std::shared_ptr<Scene>& s);
  Scene* getRunningScene() const { return running_.get(); }
  // The name the "scene:" log line uses: the scene's name, else its first child's.
  static std::string sceneName(const Scene& s);

  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }
  void setAnimationInterval(double s) { interval_ = s; }
  void setDisplayStats(bool s) { stats_ = s; }

  // One frame of logic (actions, per-frame callbacks, timers) and the pending scene change.
  void stepLogic(float dt);
  // Draws the running scene through the current renderer, if there is one.
  void drawScene();
  void mainLoop(float dt) {
    stepLogic(dt);
    drawScene();
  }
  // Game time in seconds since launch (sum of the steps).
  double getTime() const { return time_; }

  EventDispatcher* getEventDispatcher() { return &dispatcher_; }

  // A transition hands its incoming scene over when it ends.
  void finishTransition(const std::shared_ptr<Scene>& incoming);
  // A scene left the screen for good this frame (a transition's outgoing one, at its swap):
  // the pictures only it showed go once the frame's logic is done.
  void sceneLeft() { sceneLeft_ = true; }
  // Called each time a scene starts (for the runner's "scene:" line); may be empty.
  std::function<void(const std::string&)> onSceneStarted;

 private:
  Director();
  void setNextScene();

  Size frameSize_ = kDefaultWindowSize;
  Size designSize_ = kDefaultWindowSize;
  bool hasDesign_ = false;
  std::shared_ptr<Scene> running_;
  std::shared_ptr<Scene> next_;
  bool paused_ = false;
  bool sceneEnded_ = false;  // a scene ended this frame: its pictures may go
  bool sceneLeft_ = false;   // one left mid-transition: its pictures may go, those asked ahead stay
  bool ended_ = false;
  bool stats_ = false;
  double interval_ = 1.0 / 60;
  double time_ = 0;
  EventDispatcher dispatcher_;
};

}  // namespace engine
