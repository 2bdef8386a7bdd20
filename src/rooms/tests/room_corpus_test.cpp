// Room derivation over a corpus of 5,000 varied page addresses (bench/data/web-addresses.txt):
// every address must get the room, or the reason for no room, recorded in data/, once with the
// built-in rules and once with the list of data/own-rules.json set as the interface would set it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bench/corpus.h"
#include "rooms/room_for_url.h"
#include "rooms/url_rule_input.h"
#include "rooms/url_rules.h"

namespace vorlane::rooms {
namespace {

// Each address's room hash, or its reason when it has none, against the recorded answers.
void expect_recorded_rooms(const std::string& recorded_name) {
  if (std::string_view(SHOP_RULE_DOMAIN) != "amazon.com") {
    GTEST_SKIP() << "the rooms were recorded with the default SHOP_RULE_DOMAIN";
  }
  const std::vector<std::string> addresses =
      bench::read_lines(VORLANE_BENCH_DATA_DIR "/web-addresses.txt");
  const std::vector<std::string> recorded =
      bench::read_lines(VORLANE_ROOMS_TEST_DATA_DIR "/" + recorded_name);
  ASSERT_EQ(addresses.size(), 5000u);
  ASSERT_EQ(recorded.size(), addresses.size());
  int differences = 0;
  for (std::size_t i = 0; i < addresses.size() && differences < 20; ++i) {
    const RoomInfo info = room_for_url(addresses[i]);
    const std::string answer = info.roomHash ? *info.roomHash : info.reason.value_or("(none)");
    if (answer != recorded[i]) {
      ++differences;
      ADD_FAILURE() << "line " << i + 1 << ": " << addresses[i] << "\n  got " << answer
                    << "\n  recorded " << recorded[i];
    }
  }
}

// The tests of this file run in order: the built-in rules apply until the second one sets a list.
TEST(RoomCorpus, BuiltInRules) {
  expect_recorded_rooms("web-addresses.rooms");
}

TEST(RoomCorpus, OwnRules) {
  std::ifstream file(VORLANE_ROOMS_TEST_DATA_DIR "/own-rules.json");
  const auto inputs = read_url_rule_inputs(nlohmann::ordered_json::parse(file));
  ASSERT_TRUE(std::holds_alternative<std::vector<UrlRuleInput>>(inputs));
  replace_url_rules(to_url_rules(std::get<std::vector<UrlRuleInput>>(inputs)));
  expect_recorded_rooms("web-addresses.own-rules.rooms");
}

}  // namespace
}  // namespace vorlane::rooms
