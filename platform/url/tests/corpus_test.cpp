// The parser over a corpus of 5,000 varied addresses (bench/data/web-addresses.txt, no base): each
// href, or the failure, must be the one recorded in data/web-addresses.href (a JSON string or null
// per line).
#include "bench/corpus.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/url/url.h"

namespace vorlane::url {
namespace {

TEST(UrlCorpus, RecordedHrefs) {
  const std::vector<std::string> addresses =
      bench::read_lines(VORLANE_BENCH_DATA_DIR "/web-addresses.txt");
  const std::vector<std::string> recorded =
      bench::read_lines(VORLANE_URL_TEST_DATA_DIR "/web-addresses.href");
  ASSERT_EQ(addresses.size(), 5000u);
  ASSERT_EQ(recorded.size(), addresses.size());
  int differences = 0;
  for (std::size_t i = 0; i < addresses.size() && differences < 20; ++i) {
    const std::optional<Url> url = parse_url(addresses[i]);
    const nlohmann::json expected = nlohmann::json::parse(recorded[i]);
    const nlohmann::json got = url ? nlohmann::json(url->href()) : nlohmann::json(nullptr);
    if (got != expected) {
      ++differences;
      ADD_FAILURE() << "line " << i + 1 << ": " << addresses[i] << "\n  got " << got.dump()
                    << "\n  recorded " << expected.dump();
    }
  }
}

}  // namespace
}  // namespace vorlane::url
