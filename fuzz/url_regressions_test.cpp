// Replays every input the URL fuzz target once failed on (fuzz/regressions/url/), and the
// addresses of the benchmark corpus and of the web-platform-tests (with their bases), through the
// fuzzer's checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "bench/corpus.h"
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

TEST(UrlFuzzRegressions, EveryCorpusAddressPassesTheChecks) {
  const std::vector<std::string> addresses =
      bench::read_lines(VORLANE_BENCH_DATA_DIR "/web-addresses.txt");
  ASSERT_FALSE(addresses.empty());
  for (const std::string& address : addresses) {
    ASSERT_EQ(check_url_input(address), std::nullopt);
  }
}

TEST(UrlFuzzRegressions, EveryWebPlatformTestInputPassesTheChecks) {
  std::ifstream file(VORLANE_WPT_DATA);
  const nlohmann::json cases = nlohmann::json::parse(file);
  int count = 0;
  for (const nlohmann::json& item : cases) {
    if (!item.is_object()) continue;
    // The fuzzer's form: the address, then a NUL byte and the base when there is one.
    std::string data = item["input"].get<std::string>();
    if (item.contains("base") && item["base"].is_string()) {
      data += '\0';
      data += item["base"].get<std::string>();
    }
    EXPECT_EQ(check_url_input(data), std::nullopt);
    ++count;
  }
  EXPECT_GT(count, 800);
}

}  // namespace
}  // namespace vorlane::fuzz
