// The dialog drawn in the game's window instead of a system box: a dimmed picture, a rounded
// panel with the title and the message, and big buttons a child's mouse can hit. It is drawn on
// top of the running scene, which goes on animating. A button answers when it is pressed and
// released on it; Escape and Enter give the safe answer (the cancel button), never the return
// button, so a child mashing keys does not quit.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/platform.h"
#include "engine/io/image.h"
#include "engine/math/geometry.h"
#include "engine/scene/node.h"
#include "runtime/script.h"

namespace desktop {

class GameDialog {
 public:
  // Draws the panels' pictures on a thread of their own, for the first dialog to find them
  // made: the frame that opens it only shows them. Without it (or without a thread to be had)
  // they are drawn when it opens.
  void prepare();
  // Shows request over a design area of this size; answered gets the button's host index.
  void open(const engine::AlertRequest& request, engine::Size design,
            std::function<void(int)> answered);
  bool isOpen() const { return root_ != nullptr; }
  // Closes without an answer (someone else answered, e.g. a script).
  void close();
  const engine::AlertRequest* request() const { return isOpen() ? &request_ : nullptr; }

  // A touch in design points; a press and release on one button answers with it.
  void touch(const runtime::ScriptEvent& e);
  // Escape or Enter: the cancel button, else the only other button there is.
  void safeAnswer();
  // The other way to close it: the window going away counts as the return button.
  void answer(int button);

  // The nodes (named "dialog", "title", "message" and "button:<index>"), for drawing and tests.
  engine::Node* root() const { return root_.get(); }
  const std::shared_ptr<engine::Node>& rootNode() const { return root_; }

 private:
  struct Button {
    int index;
    std::shared_ptr<engine::Node> node;
  };
  Button* buttonAt(engine::Vec2 p);
  // The panel picture of style `index` in the table of panels.
  std::shared_ptr<engine::Image> panel(size_t index);

  engine::AlertRequest request_;
  std::function<void(int)> answered_;
  std::shared_ptr<engine::Node> root_;
  std::vector<Button> buttons_;
  std::optional<int> pressed_;
  std::future<std::vector<std::shared_ptr<engine::Image>>> drawing_;
  std::map<size_t, std::shared_ptr<engine::Image>> panels_;
};

}  // namespace desktop
