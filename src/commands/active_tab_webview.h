#pragma once

#include <memory>

#include "vorlane/shell/app.h"

namespace vorlane::commands {

// The active tab's web view, or "no active tab", or "active tab webview not found: " and the id.
shell::Result<std::shared_ptr<shell::WebView>> active_tab_webview(shell::App& app);

}  // namespace vorlane::commands
