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

// Where the interface reaches its backend: the configured address's origin and the WebSocket form
// of it (Realtime). Only https addresses and http ones on loopback (a local backend) have them.
struct BackendOrigins {
  std::string origin;     // https://project.example.com[:port], or http://127.0.0.1:port
  std::string websocket;  // the same host and port with wss: (ws: for http)
};
std::optional<BackendOrigins> backend_origins(std::string_view backend_url);

// The policy: fixed directives, the bundle's hashes in script-src, and the backend's two origins
// in connect-src (a local backend's http origin in img-src too). An address without origins leaves
// connect-src at 'self'.
std::string build_csp(const std::vector<std::string>& script_hashes, std::string_view backend_url);

// Grant `main-capability`: the shell commands the user interface uses, for window "main".
shell::Grant main_capability();

std::optional<shell::Version> parse_version(std::string_view text);

}  // namespace vorlane::manifest
