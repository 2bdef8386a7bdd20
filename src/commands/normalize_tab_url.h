// The address check of browser_navigate and tab_create.
#pragma once

#include <string>
#include <string_view>

#include "platform/url/url.h"
#include "vorlane/shell/result.h"

namespace vorlane::commands {

struct TabUrl {
  std::string candidate;  // the address as completed, before parsing
  url::Url parsed;
};

// Puts "https://" in front of a text without "://", parses it and accepts only http and https.
// Errors: "invalid URL: " and the parser's description, or "blocked URL scheme: " and the scheme.
// Touches no state; any thread.
shell::Result<TabUrl> normalize_tab_url(std::string_view address);

}  // namespace vorlane::commands
