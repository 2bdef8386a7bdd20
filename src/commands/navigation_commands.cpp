#include "commands/navigation_commands.h"

#include "commands/active_tab_webview.h"
#include "commands/current_address.h"
#include "commands/normalize_tab_url.h"
#include "state/app_state.h"
#include "state/layout_tabs.h"

namespace vorlane::commands {

namespace {

CommandResult null_or_error(const shell::Status& status) {
  if (!status) return status.error();
  return shell::Json(nullptr);
}

CommandResult run_in_active_tab(CommandContext& context, std::string script) {
  auto view = active_tab_webview(context.app);
  if (!view) return view.error();
  return null_or_error(view.value()->run_script(std::move(script)));
}

}  // namespace

CommandResult browser_navigate(CommandContext& context) {
  auto view = active_tab_webview(context.app);
  if (!view) return view.error();
  auto target = normalize_tab_url(shell::arg_string(context.args, "url"));
  if (!target) return target.error();
  return null_or_error(view.value()->navigate(target.value().parsed.href()));
}

CommandResult browser_reload(CommandContext& context) {
  auto view = active_tab_webview(context.app);
  if (!view) return view.error();
  return null_or_error(view.value()->reload());
}

CommandResult browser_back(CommandContext& context) {
  return run_in_active_tab(context, "history.back()");
}

CommandResult browser_forward(CommandContext& context) {
  return run_in_active_tab(context, "history.forward()");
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
    state->browser_hidden = !shell::arg_bool(context.args, "visible");
  }
  return null_or_error(relayout(context.app));
}

}  // namespace vorlane::commands
