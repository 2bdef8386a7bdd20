// The compiled-in application context the shell is built from. Read-only once built.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "vorlane/shell/acl.h"
#include "vorlane/shell/assets.h"

namespace vorlane::shell {

struct WindowConfig {
  std::string label;
  std::string url;  // path of the entry page in the asset table
  std::string title;
  double width = 0.0;
  double height = 0.0;
  double min_width = 0.0;
  double min_height = 0.0;
  bool decorations = true;
  bool resizable = true;
};

struct Version {
  int major = 0;
  int minor = 0;
  int patch = 0;
  std::string text() const;
};

struct Context {
  std::string product_name;
  Version version;
  std::string identifier;  // names the per-user data folders
  std::vector<WindowConfig> windows;
  Acl acl;
  AssetTable assets;
  std::vector<std::span<const std::uint8_t>> window_icons_png;
};

}  // namespace vorlane::shell
