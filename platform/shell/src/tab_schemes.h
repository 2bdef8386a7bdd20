#pragma once

#include <string_view>

namespace vorlane::shell {

// Whether a page in a tab may navigate (in any frame) to this address. Other schemes, the
// program's own deep-link scheme among them, are neither loaded nor handed to the desktop.
bool is_tab_scheme(std::string_view uri);

}  // namespace vorlane::shell
