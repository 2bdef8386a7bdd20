#include "commands/tab_page_policy.h"

namespace vorlane::commands {

namespace {

constexpr unsigned HTTP_NO_CONTENT = 204;
constexpr unsigned HTTP_RESET_CONTENT = 205;

}  // namespace

// The first dialogs of a page are the person's to answer; a page that keeps asking gets its
// answers at once: no for a confirmation, nothing for a prompt, and leave for a page being left,
// so that a page never keeps its tab from navigating or closing.
shell::DialogAnswer TabPagePolicy::dialog_requested(shell::ScriptDialog kind) {
  if (++dialogs_this_page_ <= DIALOGS_SHOWN_PER_PAGE) return shell::DialogAnswer::kShow;
  return kind == shell::ScriptDialog::kBeforeUnload ? shell::DialogAnswer::kOk
                                                    : shell::DialogAnswer::kCancel;
}

// The user asked for the address of a page the engine cannot show, so it is saved, as an
// attachment is. Sub-frames keep the engine's rule (no hidden frame starts a download that way),
// and "No Content" answers leave the page as it is.
shell::ResponseAction TabPagePolicy::response_arrived(const shell::ResponseArrived& response) {
  if (!response.top_level || response.engine_can_show || response.status == HTTP_NO_CONTENT ||
      response.status == HTTP_RESET_CONTENT) {
    return shell::ResponseAction::kEngineDecides;
  }
  return shell::ResponseAction::kDownload;
}

}  // namespace vorlane::commands
