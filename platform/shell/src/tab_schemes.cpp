/*
 * Lowercases the scheme before the first colon, turning A to Z into lowercase by adding 32, and
 * allows only http, https, about, data and blob; a URI with no colon is refused.
 */
#include "tab_schemes.h"

#include <string>

namespace vorlane::shell {

bool is_tab_scheme(std::string_view uri) {
  auto colon = uri.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme;
  for (char c : uri.substr(0, colon))
    scheme += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  return scheme == "http" || scheme == "https" || scheme == "about" || scheme == "data" ||
         scheme == "blob";
}

}  // namespace vorlane::shell
