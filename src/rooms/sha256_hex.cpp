#include "rooms/sha256_hex.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace vorlane::rooms {
namespace {

struct MdFree {
  void operator()(EVP_MD* md) const { EVP_MD_free(md); }
};
struct MdCtxFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// Fetched once: an implicit fetch on every digest costs more than hashing a short address.
const EVP_MD* sha256() {
  static const std::unique_ptr<EVP_MD, MdFree> md(EVP_MD_fetch(nullptr, "SHA2-256", nullptr));
  return md.get();
}

}  // namespace

std::optional<std::string> sha256_hex(std::string_view text) {
  const EVP_MD* md = sha256();
  // One context per thread, reset by every digest: a new one per call costs two allocations.
  thread_local const std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
  std::array<unsigned char, 32> digest{};
  unsigned int length = 0;
  if (md == nullptr || !ctx || EVP_DigestInit_ex2(ctx.get(), md, nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), text.data(), text.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1 || length != digest.size()) {
    return std::nullopt;
  }
  // Written whole into a buffer first: the string is then made in one go, its bytes copied once.
  constexpr char kHex[] = "0123456789abcdef";
  std::array<char, 2 * digest.size()> hex;
  for (std::size_t i = 0; i < digest.size(); ++i) {
    hex[2 * i] = kHex[digest[i] >> 4];
    hex[2 * i + 1] = kHex[digest[i] & 0x0F];
  }
  return std::string(hex.data(), hex.size());
}

}  // namespace vorlane::rooms
