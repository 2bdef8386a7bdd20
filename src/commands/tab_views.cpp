#include "commands/tab_views.h"

#include "commands/load_error_page.h"
#include "commands/native_events.h"
#include "commands/navigation_handlers.h"
#include "commands/on_tab_download.h"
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

void with_tab_user_agent(shell::WebViewSpec& spec) {
  spec.user_agent = std::string(TAB_USER_AGENT);
}

void with_tab_init_script(shell::WebViewSpec& spec) {
  spec.init_scripts.emplace_back(TAB_INIT_SCRIPT);
}

shell::WebViewSpec tab_view_spec(shell::App& app, std::string_view tab_id, std::string url,
                                 TabKind kind) {
  shell::WebViewSpec spec;
  spec.label = tab_label(tab_id);
  spec.url = std::move(url);
  with_tab_user_agent(spec);
  with_tab_init_script(spec);
  if (kind == TabKind::kFirst) {
    spec.on_navigated = [&app](const std::string& shown) { on_initial_tab_navigation(app, shown); };
  } else {
    spec.on_navigated = [&app, id = std::string(tab_id)](const std::string& shown) {
      on_tab_navigation(app, id, shown);
    };
  }
  spec.on_load_failed = [](const shell::LoadFailed& failed) -> std::optional<std::string> {
    return load_error_page(failed.url, failed.error);
  };
  spec.on_loading = [&app, id = std::string(tab_id)](bool loading) {
    (void)emit_tab_loading(app, id, loading);
  };
  spec.on_download_requested = [&app](shell::DownloadRequested& request) {
    on_download_requested(app, request);
  };
  spec.on_download_finished = [&app](const shell::DownloadFinished& finished) {
    on_download_finished(app, finished);
  };
  return spec;
}

}  // namespace vorlane::commands
