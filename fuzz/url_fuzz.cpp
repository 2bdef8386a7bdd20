// libFuzzer target: parses arbitrary bytes as an address, alone and against a base (after a NUL
// byte), and checks that the result is stable under re-parsing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/url_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<std::string> problem =
      vorlane::fuzz::check_url_input({reinterpret_cast<const char*>(data), size});
  if (problem) {
    std::fprintf(stderr, "url check failed: %s\n", problem->c_str());
    std::abort();
  }
  return 0;
}
