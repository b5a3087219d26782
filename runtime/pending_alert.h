// The dialog a backend has been asked to show and not yet answered: a script's
// "alert yes|no|other" answers it in any backend; a window may also show it to the player.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/platform.h"

namespace runtime {

class PendingAlert {
 public:
  void open(const engine::AlertRequest& request, std::function<void(int)> answered);
  bool isOpen() const { return open_.has_value(); }
  const engine::AlertRequest* request() const { return open_ ? &open_->request : nullptr; }
  // Closes the open dialog with this button and calls its answer.
  void answer(int button);
  // A script's answer ("yes", "no" or "other"); one log line when nothing is open or the word
  // is not one of those.
  void answerFromScript(const std::string& word, int line);

 private:
  struct Open {
    engine::AlertRequest request;
    std::function<void(int)> answered;
  };
  std::optional<Open> open_;
};

}  // namespace runtime
