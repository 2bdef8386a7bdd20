// What the engine's error of a failed top-level load means for the user.
#pragma once

#include <glib.h>

#include <optional>

#include "vorlane/shell/app.h"

namespace vorlane::shell::webkit {

// The kind of a load failure worth a page of its own; none for a load that did not fail on its
// own: it was stopped, replaced by another load or turned into a download.
std::optional<LoadError> shown_load_error(const GError* error);

}  // namespace vorlane::shell::webkit
