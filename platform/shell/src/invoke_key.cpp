/*
 * Makes the per-launch invoke key: it reads 16 random bytes at a time from getrandom and keeps
 * only bytes below 248, each mapped to one of 62 letters and digits, until 20 characters are
 * gathered.
 */
#include "invoke_key.h"

#include <sys/random.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace vorlane::shell {

std::string make_invoke_key() {
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string key;
  // Rejected bytes can leave a batch short, so another batch is drawn.
  while (key.size() < 20) {
    std::array<std::uint8_t, 16> bytes{};
    if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
      std::fputs("no system random source\n", stderr);
      std::abort();
    }
    for (std::uint8_t b : bytes) {
      // 248 = 4 * 62: rejecting the rest keeps every character equally likely.
      if (b < 248 && key.size() < 20) key.push_back(kAlphabet[b % 62]);
    }
  }
  return key;
}

}  // namespace vorlane::shell
