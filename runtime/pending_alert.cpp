// The open dialog and the script's words for its buttons.
#include "runtime/pending_alert.h"

#include <array>
#include <string_view>

#include "engine/log.h"

namespace runtime {
namespace {
struct AnswerRow {
  std::string_view word;
  int button;
};
constexpr std::array<AnswerRow, 3> kAnswers = {
    {{"yes", engine::kAlertReturn}, {"no", engine::kAlertCancel}, {"other", engine::kAlertOther}}};
}  // namespace

void PendingAlert::open(const engine::AlertRequest& request, std::function<void(int)> answered) {
  open_ = Open{request, std::move(answered)};
}

void PendingAlert::answer(int button) {
  if (!open_) return;
  auto answered = std::move(open_->answered);
  open_.reset();  // before the call: the answer may open the next dialog
  if (answered) answered(button);
}

void PendingAlert::answerFromScript(const std::string& word, int line) {
  if (!open_) {
    engine::log("script: line %d: no alert is open; \"alert %s\" ignored", line, word.c_str());
    return;
  }
  for (const auto& row : kAnswers)
    if (row.word == word) return answer(row.button);
  engine::log("script: line %d: \"alert %s\" is not yes, no or other; ignored", line, word.c_str());
}

}  // namespace runtime
