#include "vorlane/manifest/app_context.h"

#include <algorithm>
#include <charconv>

#include "platform/url/url.h"
#include "vorlane/manifest/embedded_assets.h"
#include "vorlane/manifest/settings.h"

namespace vorlane::manifest {

namespace {

shell::WindowConfig main_window() {
  shell::WindowConfig window;
  window.label = "main";
  window.url = "index.html";
  window.title = std::string(kProductName);
  window.width = 1280;
  window.height = 800;
  window.min_width = 640;
  window.min_height = 480;
  // The user interface draws its own title bar.
  window.decorations = false;
  window.resizable = true;
  return window;
}

}  // namespace

std::optional<shell::Version> parse_version(std::string_view text) {
  int parts[3] = {0, 0, 0};
  const char* p = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 3; ++i) {
    auto [next, error] = std::from_chars(p, end, parts[i]);
    if (error != std::errc() || next == p) return std::nullopt;
    p = next;
    if (i < 2) {
      if (p == end || *p != '.') return std::nullopt;
      ++p;
    }
  }
  if (p != end) return std::nullopt;
  return shell::Version{parts[0], parts[1], parts[2]};
}

shell::Grant main_capability() {
  return shell::Grant{"main",
                      {
                          "plugin:app|version",
                          "plugin:dialog|open",
                          "plugin:event|listen",
                          "plugin:event|unlisten",
                          "plugin:global-shortcut|register",
                          "plugin:global-shortcut|unregister",
                          "plugin:window|close",
                          "plugin:window|minimize",
                          "plugin:window|start_dragging",
                          "plugin:window|toggle_maximize",
                      }};
}

namespace {

// A host a policy source can name: letters, digits, dots and hyphens (an IDN is in its ASCII form
// by now), or an IPv6 address. Anything else could end the directive.
bool policy_host(const url::Url& url) {
  if (url.host_kind() == url::HostKind::kIpv6) return true;
  const std::string_view host = url.hostname();
  return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
  });
}

}  // namespace

std::optional<BackendOrigins> backend_origins(std::string_view backend_url) {
  auto url = url::parse_url(backend_url);
  if (!url || !policy_host(*url)) return std::nullopt;
  if (url->scheme() == "https") {
    return BackendOrigins{url->origin(), "wss://" + std::string(url->host())};
  }
  const std::string_view host = url->hostname();
  const bool loopback = host == "127.0.0.1" || host == "localhost" || host == "[::1]";
  if (url->scheme() == "http" && loopback) {
    return BackendOrigins{url->origin(), "ws://" + std::string(url->host())};
  }
  return std::nullopt;
}

std::string build_csp(const std::vector<std::string>& script_hashes, std::string_view backend_url) {
  std::string scripts = "'self'";
  for (const auto& hash : script_hashes) scripts += " " + hash;
  std::string connect = "'self'";
  std::string images = "'self' data: blob: https:";
  if (auto backend = backend_origins(backend_url)) {
    connect += " " + backend->origin + " " + backend->websocket;
    // Images of our own storage: https ones are allowed already, a local backend's http ones not.
    if (backend->origin.starts_with("http:")) images += " " + backend->origin;
  }
  return "default-src 'self'; script-src " + scripts +
         "; style-src 'self' 'unsafe-inline'; img-src " + images +
         "; font-src 'self' data:; connect-src " + connect +
         "; frame-src 'self'; object-src 'none'; base-uri 'self'";
}

shell::Result<shell::Context> build_app_context() {
  auto version = parse_version(kVersion);
  if (!version) return shell::fail("invalid version text: " + std::string(kVersion));
  return shell::Context{
      .product_name = std::string(kProductName),
      .version = *version,
      .identifier = std::string(kIdentifier),
      .windows = {main_window()},
      .acl = shell::Acl(main_capability()),
      .assets =
          shell::AssetTable(embedded_assets(), build_csp(embedded_script_hashes(), kBackendUrl)),
      .window_icons_png = embedded_icons(),
  };
}

}  // namespace vorlane::manifest
