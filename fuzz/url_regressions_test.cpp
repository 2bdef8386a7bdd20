// Replays every input the URL fuzz target once failed on (fuzz/regressions/url/).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/url_check.h"

namespace vorlane::fuzz {
namespace {

TEST(UrlFuzzRegressions, EveryKeptInputPassesTheChecks) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VORLANE_URL_REGRESSIONS_DIR)) {
    if (!entry.is_regular_file() || entry.path().filename() == "README.md") continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    EXPECT_EQ(check_url_input(data), std::nullopt) << entry.path().filename();
    ++count;
  }
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace vorlane::fuzz
