/*
 * Implements toggle_tray and set_tray_open through one shared step. That step checks that the main
 * window exists, then stores the tray flag under the state lock, either flipping it or taking the
 * value given. It then lays the tabs out again, sends a tray-state event and answers with the new
 * value. A layout error is returned after the flag is stored, and in that case no event is sent.
 */
#include "commands/tray_commands.h"

#include "commands/native_events.h"
#include "state/app_state.h"
#include "state/layout_tabs.h"

namespace vorlane::commands {

namespace {

enum class TrayChange { kToggle, kSet };

CommandResult change_tray(CommandContext& context, TrayChange change, bool open) {
  // Without the main window, the command fails before any state changes.
  if (!context.app.window(MAIN_WINDOW)) return shell::fail("main window not found");
  bool now = false;
  {
    // The lock lives only in this block, so it is released before the relayout and the event.
    auto state = context.app.state<AppState>().lock();
    state->tray_open = change == TrayChange::kToggle ? !state->tray_open : open;
    now = state->tray_open;
  }
  // The flag stays changed on this path, and the return comes before the event.
  if (auto status = relayout(context.app); !status) return status.error();
  (void)emit_tray_state(context.app, now);
  return shell::Json(now);
}

}  // namespace

CommandResult toggle_tray(CommandContext& context) {
  // The open argument is not read for a toggle.
  return change_tray(context, TrayChange::kToggle, false);
}

CommandResult set_tray_open(CommandContext& context) {
  return change_tray(context, TrayChange::kSet, shell::arg_bool(context.args, "open"));
}

}  // namespace vorlane::commands
