/*
 * Builds the WebViewOptions that every tab view is created with. tab_view_options fills in the
 * label and address, then adds the shared browser identity and link script through the two with_
 * helpers, so other views can reuse those two alone. It then wires each engine callback to a
 * command handler and gives the view its own TabPagePolicy. The lambdas capture the App by
 * reference and the tab id by copy, so the App must outlive every view made from these options.
 */
#include "commands/tab_views.h"

#include "commands/load_error_page.h"
#include "commands/native_events.h"
#include "commands/navigation_handlers.h"
#include "commands/on_tab_download.h"
#include "commands/tab_page_policy.h"
#include "state/layout_tabs.h"

namespace vorlane::commands {

// Every step is guarded so that a page that breaks the script stays as it was.
const std::string_view TAB_INIT_SCRIPT =
    "(function(){try{"
    "window.open=function(u){try{if(u){location.assign(String(u));}}catch(e){}return null;};"
    "document.addEventListener('click',function(e){try{"
    "var t=e.target;"
    "var a=t&&typeof t.closest==='function'?t.closest('a[target=\"_blank\"]'):null;"
    "if(a&&a.href){e.preventDefault();location.assign(a.href);}"
    "}catch(x){}},true);"
    "}catch(e){}})();";

void with_tab_user_agent(shell::WebViewOptions& view_options) {
  view_options.user_agent = std::string(TAB_USER_AGENT);
}

void with_tab_init_script(shell::WebViewOptions& view_options) {
  view_options.init_scripts.emplace_back(TAB_INIT_SCRIPT);
}

shell::WebViewOptions tab_view_options(shell::App& app, std::string_view tab_id, std::string url,
                                       TabKind kind) {
  shell::WebViewOptions view_options;
  view_options.label = tab_label(tab_id);
  view_options.url = std::move(url);
  with_tab_user_agent(view_options);
  with_tab_init_script(view_options);
  if (kind == TabKind::kFirst) {
    // The first tab's handler gets no tab id: on_initial_tab_navigation is given only the address
    // shown.
    view_options.on_navigated = [&app](const std::string& shown) {
      on_initial_tab_navigation(app, shown);
    };
  } else {
    // tab_id is a string_view that may not outlive this call, so the lambda keeps its own
    // std::string copy of it.
    view_options.on_navigated = [&app, id = std::string(tab_id)](const std::string& shown) {
      on_tab_navigation(app, id, shown);
    };
  }
  view_options.on_load_failed = [](const shell::LoadFailed& failed) -> std::optional<std::string> {
    return load_error_page(failed.url, failed.error);
  };
  // The result of emit_tab_loading is dropped, since this callback returns nothing and cannot
  // report a failed emit.
  view_options.on_loading = [&app, id = std::string(tab_id)](bool loading) {
    (void)emit_tab_loading(app, id, loading);
  };
  view_options.on_download_requested = [&app](shell::DownloadRequested& request) {
    on_download_requested(app, request);
  };
  view_options.on_download_finished = [&app](const shell::DownloadFinished& finished) {
    on_download_finished(app, finished);
  };
  // A new policy for each view, because TabPagePolicy counts dialogs per view and a shared one
  // would add up the counts of all tabs.
  view_options.page_policy = std::make_shared<TabPagePolicy>();
  return view_options;
}

}  // namespace vorlane::commands
