/*
 * Returns a web view's current address as the href of its parsed URL.
 */
#include "commands/current_address.h"

#include "platform/url/url.h"

namespace vorlane::commands {

shell::Result<std::string> current_address(shell::WebView& view) {
  auto address = view.current_url();
  // Errors from current_url are passed on unchanged.
  if (!address) return address.error();
  auto parsed = url::parse_url(address.value());
  if (!parsed) return shell::fail("the tab's address cannot be read as a URL");
  return parsed->href();
}

}  // namespace vorlane::commands
