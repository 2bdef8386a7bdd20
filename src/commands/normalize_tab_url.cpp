/*
 * Completes, parses and checks an address typed for a tab.
 */
#include "commands/normalize_tab_url.h"

#include <variant>

namespace vorlane::commands {

shell::Result<TabUrl> normalize_tab_url(std::string_view address) {
  std::string candidate = address.find("://") == std::string_view::npos
                              ? "https://" + std::string(address)
                              : std::string(address);
  auto parsed = url::parse(candidate);
  if (auto* error = std::get_if<url::ParseError>(&parsed)) {
    return shell::fail("invalid URL: " + std::string(url::describe(*error)));
  }
  auto& href = std::get<url::Url>(parsed);
  if (href.scheme() != "http" && href.scheme() != "https") {
    return shell::fail("blocked URL scheme: " + std::string(href.scheme()));
  }
  // Both forms are kept: tab_create reports the room of the completed text, while navigation loads
  // the parsed href.
  return TabUrl{std::move(candidate), std::move(href)};
}

}  // namespace vorlane::commands
