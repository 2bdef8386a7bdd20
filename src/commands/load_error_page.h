// The page a tab shows in place of one that could not be loaded: the address, why in plain words,
// and a Reload button.
#pragma once

#include <string>
#include <string_view>

#include "vorlane/shell/app.h"

namespace vorlane::commands {

// The reason the page gives, a plain sentence.
std::string_view load_error_reason(shell::LoadError error);

// The whole page (HTML). The address is shown as text; Reload asks for it again.
std::string load_error_page(std::string_view url, shell::LoadError error);

}  // namespace vorlane::commands
