/*
 * Serves embedded Brotli-compressed assets. serve normalises a request path to a key, tries up to
 * three candidate keys by linear search, decompresses the match whole, and attaches the content
 * security policy to HTML.
 */
#include "vorlane/shell/assets.h"

#include <brotli/decode.h>

#include <memory>

namespace vorlane::shell {

std::optional<std::string> brotli_decompress(std::span<const std::uint8_t> compressed) {
  // The unique_ptr deleter releases the decoder on every return path.
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  if (!decoder) return std::nullopt;
  std::string out;
  const std::uint8_t* next_in = compressed.data();
  size_t avail_in = compressed.size();
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  // Decodes through a 16 KiB stack buffer, appending whatever each call produced, until the
  // decoder stops asking for more output space.
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    std::uint8_t buffer[16384];
    std::uint8_t* next_out = buffer;
    size_t avail_out = sizeof buffer;
    result = BrotliDecoderDecompressStream(decoder.get(), &avail_in, &next_in, &avail_out,
                                           &next_out, nullptr);
    out.append(reinterpret_cast<const char*>(buffer), sizeof buffer - avail_out);
  }
  // A truncated stream (ending in NEEDS_MORE_INPUT), a decoder error, or leftover bytes after the
  // stream ends all count as corrupt.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || avail_in != 0) return std::nullopt;
  return out;
}

AssetTable::AssetTable(std::vector<EmbeddedAsset> assets, std::string csp)
    : assets_(std::move(assets)), csp_(std::move(csp)) {}

const EmbeddedAsset* AssetTable::find(std::string_view path) const {
  for (const auto& asset : assets_) {
    if (asset.path == path) return &asset;
  }
  return nullptr;
}

std::optional<ServedAsset> AssetTable::serve(std::string_view path) const {
  // The query or fragment is cut first, then every leading slash, so "//a.js?v=2" becomes the key
  // "/a.js".
  if (auto cut = path.find_first_of("?#"); cut != std::string_view::npos)
    path = path.substr(0, cut);
  while (path.starts_with('/')) path.remove_prefix(1);
  // "docs" tries "/docs", then "/docs.html", then "/docs/index.html". "docs/" tries "/docs/", then
  // "/docs/.html", then "/docs/index.html".
  std::string key = path.empty() ? std::string("/index.html") : "/" + std::string(path);
  const EmbeddedAsset* asset = find(key);
  if (asset == nullptr) asset = find(key + ".html");
  if (asset == nullptr) {
    std::string dir = key.ends_with('/') ? key.substr(0, key.size() - 1) : key;
    asset = find(dir + "/index.html");
  }
  if (asset == nullptr) return std::nullopt;
  auto body = brotli_decompress(asset->brotli);
  // A corrupt stream is served as a miss, the same as an unknown path.
  if (!body) return std::nullopt;
  ServedAsset served{std::string(asset->content_type), std::move(*body), std::nullopt};
  // Whether the policy is attached depends on the matched asset's path, not on its content type or
  // on the requested path.
  if (asset->path.ends_with(".html")) served.content_security_policy = csp_;
  return served;
}

}  // namespace vorlane::shell
