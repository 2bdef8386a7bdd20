/*
 * Stores the notice band's height in shared state, then lays the tabs out again so they leave the
 * band free.
 */
#include "commands/notice_band_commands.h"

#include "state/app_state.h"
#include "state/layout_tabs.h"

namespace vorlane::commands {

CommandResult set_notice_band(CommandContext& context) {
  if (!context.app.window(MAIN_WINDOW)) return shell::fail("main window not found");
  {
    auto state = context.app.state<AppState>().lock();
    // The state lock is released at the block's end, before relayout.
    state->notice_band = shell::arg_number(context.args, "height");
  }
  if (auto status = relayout(context.app); !status) return status.error();
  return shell::Json(nullptr);
}

}  // namespace vorlane::commands
