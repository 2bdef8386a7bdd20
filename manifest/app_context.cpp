#include "vorlane/manifest/app_context.h"

#include <charconv>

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

std::string build_csp(const std::vector<std::string>& script_hashes, std::string_view backend_url) {
  std::string local;
  constexpr std::string_view kLoopback = "http://127.0.0.1:";
  if (backend_url.starts_with(kLoopback)) {
    std::string_view port = backend_url.substr(kLoopback.size());
    port = port.substr(0, port.find('/'));
    local = " http://127.0.0.1:" + std::string(port) + " ws://127.0.0.1:" + std::string(port);
  }
  std::string scripts = "'self'";
  for (const auto& hash : script_hashes) scripts += " " + hash;
  std::string img_local = local.empty() ? "" : local.substr(0, local.find(" ws://"));
  return "default-src 'self'; script-src " + scripts +
         "; style-src 'self' 'unsafe-inline'; img-src 'self' data: blob: https:" + img_local +
         "; font-src 'self' data:; connect-src 'self' https://*.supabase.co wss://*.supabase.co" +
         local + "; frame-src 'self'; object-src 'none'; base-uri 'self'";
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
