// The embedded asset table served by the local origin: Brotli-compressed files keyed by path.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane::shell {

struct EmbeddedAsset {
  std::string_view path;  // with one leading "/"
  std::string_view content_type;
  std::span<const std::uint8_t> brotli;
};

// What the local origin answers for one request path.
struct ServedAsset {
  std::string content_type;
  std::string body;
  std::optional<std::string> content_security_policy;  // set for every HTML page
};

class AssetTable {
 public:
  // csp: the policy text whose script-src already carries the bundle hashes.
  AssetTable(std::vector<EmbeddedAsset> assets, std::string csp);

  // Looks the path up as a key; "/" means "/index.html"; a miss is retried with ".html" and then
  // "/index.html" appended. A query or fragment is not part of the path.
  std::optional<ServedAsset> serve(std::string_view path) const;

  const std::string& csp() const { return csp_; }
  const std::vector<EmbeddedAsset>& assets() const { return assets_; }

 private:
  const EmbeddedAsset* find(std::string_view path) const;

  std::vector<EmbeddedAsset> assets_;
  std::string csp_;
};

// Decompresses one Brotli stream; nullopt when it is corrupt.
std::optional<std::string> brotli_decompress(std::span<const std::uint8_t> compressed);

}  // namespace vorlane::shell
