// What the program decides about the pages tabs show (N9, N6, N7): a page that does not answer
// is ended after half a second, a page shows at most three script dialogs per load, and a response
// of the page itself that the engine cannot show is saved instead. Runs on the event loop.
#pragma once

#include "vorlane/shell/page_policy.h"

namespace vorlane::commands {

// One for each tab view: it counts that view's dialogs.
class TabPagePolicy : public shell::PagePolicy {
 public:
  // Ending the process of a page that was only slow costs nothing: the page was being left,
  // reloaded or closed anyway.
  static constexpr std::chrono::milliseconds UNANSWERED_AFTER{500};
  // Dialogs a page may show in one load.
  static constexpr int DIALOGS_SHOWN_PER_PAGE = 3;

  std::chrono::milliseconds answer_within() const override { return UNANSWERED_AFTER; }
  void page_committed() override { dialogs_this_page_ = 0; }
  shell::DialogAnswer dialog_requested(shell::ScriptDialog kind) override;
  shell::ResponseAction response_arrived(const shell::ResponseArrived& response) override;

 private:
  int dialogs_this_page_ = 0;
};

}  // namespace vorlane::commands
