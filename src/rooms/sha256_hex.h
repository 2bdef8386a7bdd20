// SHA-256 (FIPS 180-4) through OpenSSL's libcrypto.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlane::rooms {

// The digest of the bytes of `text` as 64 lower-case hexadecimal digits; nullopt only when
// libcrypto cannot provide SHA-256.
std::optional<std::string> sha256_hex(std::string_view text);

}  // namespace vorlane::rooms
