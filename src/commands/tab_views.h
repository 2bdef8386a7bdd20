// What every tab web view is made with: label, browser identity, the same-tab link script, the
// navigation, loading and download handlers, the page shown for a load that failed, and the page
// policy.
#pragma once

#include <string>
#include <string_view>

#include "vorlane/shell/app.h"

namespace vorlane::commands {

inline constexpr std::string_view INITIAL_TAB_ID = "initial";

// Tab pages present one browser identity; the user interface's own view keeps the engine's.
inline constexpr std::string_view TAB_USER_AGENT =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/149.0.0.0 Safari/537.36";

// Runs in the top frame before the page's scripts: `window.open(url)` and links with target
// "_blank" load in the same tab, since tabs are opened only by the user interface.
extern const std::string_view TAB_INIT_SCRIPT;

void with_tab_user_agent(shell::WebViewOptions& view_options);
void with_tab_init_script(shell::WebViewOptions& view_options);

// Which navigation handler a tab gets: the first tab's also reports the room.
enum class TabKind { kFirst, kLater };

// The view_options of tab `tab_id` at `url`: label, identity, script, the handlers, the error
// page and the page policy.
shell::WebViewOptions tab_view_options(shell::App& app, std::string_view tab_id, std::string url,
                                       TabKind kind);

}  // namespace vorlane::commands
