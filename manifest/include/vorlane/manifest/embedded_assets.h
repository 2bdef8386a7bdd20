// The assets compiled into the program (generated at build time by embed_assets).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "vorlane/shell/assets.h"

namespace vorlane::manifest {

// The user interface's build output, each file Brotli-compressed, keyed by "/" + its path.
std::vector<shell::EmbeddedAsset> embedded_assets();
// "'sha256-<base64>'" for each script of the bundle, for the policy's script-src.
std::vector<std::string> embedded_script_hashes();
// The window icons, PNG files, smallest first.
std::vector<std::span<const std::uint8_t>> embedded_icons();

}  // namespace vorlane::manifest
