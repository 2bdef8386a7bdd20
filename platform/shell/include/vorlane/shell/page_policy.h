// What the program decides about the pages a view shows. The back end reports what the page does
// and asks, on the event loop; it carries out the answer and decides nothing itself (N9).
#pragma once

#include <chrono>

namespace vorlane::shell {

enum class ScriptDialog { kAlert, kConfirm, kPrompt, kBeforeUnload };

// What becomes of a script dialog a page asks for.
enum class DialogAnswer {
  kShow,    // the engine shows it and the person answers
  kOk,      // answered at once as OK would be: yes, the prompt's default text, leave the page
  kCancel,  // answered at once as Cancel would be: no, nothing, stay
};

// A response to a load, before the engine does anything with it.
struct ResponseArrived {
  bool top_level = false;        // the page's own document (not a sub-frame's, not a resource)
  bool engine_can_show = false;  // of a type the engine displays
  unsigned status = 0;           // the HTTP status (0 for other schemes)
};

enum class ResponseAction {
  kEngineDecides,  // shown, or dropped when the engine cannot show it
  kDownload,       // saved as a download; the view keeps the page it shows
};

class PagePolicy {
 public:
  virtual ~PagePolicy() = default;
  // How long a page may take to answer a navigation, reload, history step, stop or close sent to
  // it. One that has not answered by then has its web process ended, and what waited for it runs
  // in a new one.
  virtual std::chrono::milliseconds answer_within() const = 0;
  // A top-level page committed; what the page asks from now on is the new page's.
  virtual void page_committed() = 0;
  virtual DialogAnswer dialog_requested(ScriptDialog kind) = 0;
  virtual ResponseAction response_arrived(const ResponseArrived& response) = 0;
};

}  // namespace vorlane::shell
