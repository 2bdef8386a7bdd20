/*
 * Returns the active tab's web view, looked up under the tab_label of the id read from AppState.
 */
#include "commands/active_tab_webview.h"

#include "state/app_state.h"
#include "state/layout_tabs.h"

namespace vorlane::commands {

shell::Result<std::shared_ptr<shell::WebView>> active_tab_webview(shell::App& app) {
  std::optional<std::string> id;
  {
    // The lock is held only inside this block, so it is released before the web view lookup.
    auto state = app.state<AppState>().lock();
    id = state->active_tab_id;
  }
  if (!id) return shell::fail("no active tab");
  auto view = app.webview(tab_label(*id));
  if (!view) return shell::fail("active tab webview not found: " + *id);
  return view;
}

}  // namespace vorlane::commands
