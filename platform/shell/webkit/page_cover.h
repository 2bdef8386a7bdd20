// The notice laid over a tab whose page has gone with its web process.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>

namespace vorlane::shell::webkit {

// The cover's widget name (for tests that look for it).
inline constexpr char kPageCoverName[] = "vorlane-page-stopped";

// A new, unshown cover that says why the page stopped and how to get it back, with a Reload
// button that calls `reload`; floating.
GtkWidget* new_page_cover(WebKitWebProcessTerminationReason reason, std::function<void()> reload);

}  // namespace vorlane::shell::webkit
