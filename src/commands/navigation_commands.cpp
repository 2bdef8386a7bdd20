/*
 * Commands that drive the active tab's web view: each finds the view, runs one engine step, and
 * answers null or the shell's error. Navigation first normalizes the address. Visibility changes
 * shared state and then lays the tabs out again.
 */
#include "commands/navigation_commands.h"

#include "commands/active_tab_webview.h"
#include "commands/current_address.h"
#include "commands/normalize_tab_url.h"
#include "state/app_state.h"
#include "state/layout_tabs.h"

namespace vorlane::commands {

namespace {

// Turns a status into the command's answer: its error as is, else JSON null.
CommandResult null_or_error(const shell::Status& status) {
  if (!status) return status.error();
  return shell::Json(nullptr);
}

// A step the engine takes itself, not a script of the page: a page cannot replace it, and it also
// works when the page no longer answers or its web process has gone.
CommandResult step_active_tab(CommandContext& context, shell::Status (shell::WebView::*step)()) {
  auto view = active_tab_webview(context.app);
  if (!view) return view.error();
  // A pointer-to-member call on the view lets back, forward and stop share this one path.
  return null_or_error((*view.value().*step)());
}

}  // namespace

CommandResult browser_navigate(CommandContext& context) {
  auto view = active_tab_webview(context.app);
  if (!view) return view.error();
  auto target = normalize_tab_url(shell::arg_string(context.args, "url"));
  if (!target) return target.error();
  // The parser's href is loaded, not the text the user typed.
  return null_or_error(view.value()->navigate(target.value().parsed.href()));
}

CommandResult browser_reload(CommandContext& context) {
  auto view = active_tab_webview(context.app);
  if (!view) return view.error();
  return null_or_error(view.value()->reload());
}

CommandResult browser_back(CommandContext& context) {
  return step_active_tab(context, &shell::WebView::go_back);
}

CommandResult browser_forward(CommandContext& context) {
  return step_active_tab(context, &shell::WebView::go_forward);
}

CommandResult browser_stop(CommandContext& context) {
  return step_active_tab(context, &shell::WebView::stop);
}

CommandResult browser_current_url(CommandContext& context) {
  auto view = active_tab_webview(context.app);
  if (!view) return view.error();
  auto address = current_address(*view.value());
  if (!address) return address.error();
  return shell::Json(address.value());
}

CommandResult set_browser_visible(CommandContext& context) {
  if (!context.app.window(MAIN_WINDOW)) return shell::fail("main window not found");
  {
    auto state = context.app.state<AppState>().lock();
    // Stores the inverse, so visible true clears browser_hidden. The state lock is dropped at the
    // block's end, before relayout runs.
    state->browser_hidden = !shell::arg_bool(context.args, "visible");
  }
  return null_or_error(relayout(context.app));
}

}  // namespace vorlane::commands
