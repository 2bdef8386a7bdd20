// The compiled-in application context: settings, window `main`, content security policy,
// permission grant and embedded assets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vorlane/shell/context.h"
#include "vorlane/shell/result.h"

namespace vorlane::manifest {

inline constexpr std::string_view kProductName = "Vorlane";
inline constexpr std::string_view kVersion = "0.6.2";

// Builds the whole context once; fails only if the version text does not parse.
shell::Result<shell::Context> build_app_context();

// The policy: fixed directives, the bundle's hashes in script-src, and, for a build against a local
// backend (an http://127.0.0.1 address), that backend's http and ws origins in connect-src and
// img-src.
std::string build_csp(const std::vector<std::string>& script_hashes, std::string_view backend_url);

// Grant `main-capability`: the shell commands the user interface uses, for window "main".
shell::Grant main_capability();

std::optional<shell::Version> parse_version(std::string_view text);

}  // namespace vorlane::manifest
