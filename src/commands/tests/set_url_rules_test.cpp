// Sets the process-wide address rules, so it runs in a process of its own.
#include "commands/room_commands.h"
#include "lib/tests/program_fixture.h"

namespace vorlane::commands {
namespace {

using shell::Json;

// Every test here starts on a shop address whose query holds utm_source, which the built-in rules
// strip, so the room hash shows whether any rule still removes it.
class SetUrlRulesTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
    ASSERT_TRUE(tab("initial")->navigate("https://shop.test/item?utm_source=x&id=7").ok());
  }
  // The room hash of the current page, read back through get_current_room.
  std::string room() { return value_of("get_current_room")["roomHash"].get<std::string>(); }
};

TEST_F(SetUrlRulesTest, ReplacesTheRulesAndRefusesAMalformedListWhole) {
  std::string built_in = room();
  // A list whose every element is left out is an empty list: nothing is stripped any more.
  EXPECT_EQ(value_of("set_url_rules", {{"rules", Json::array({{{"kind", "Blacklist"},
                                                               {"match_type", "exact"},
                                                               {"pattern", "utm_source"},
                                                               {"scope", "query"}}})}}),
            Json(nullptr));
  // With no rules, utm_source now counts towards the room, so the hash moves away from the
  // built-in one.
  std::string unstripped = room();
  EXPECT_NE(unstripped, built_in);

  // The first element is valid, but the second lacks pattern. The whole call is refused and the
  // error names the index of the bad element.
  EXPECT_EQ(
      error_of(
          "set_url_rules",
          {{"rules",
            Json::array({{{"kind", "blacklist"},
                          {"match_type", "exact"},
                          {"pattern", "utm_source"},
                          {"scope", "query"}},
                         {{"kind", "blacklist"}, {"match_type", "exact"}, {"scope", "query"}}})}}),
      "invalid args `rules` for command `set_url_rules`: rules[1]: missing field `pattern` "
      "in struct UrlRuleInput");
  // Nothing from the refused list was applied, not even its valid first element.
  EXPECT_EQ(room(), unstripped);

  // A rule may also be given as an array of values in field order. The prefix UTM_ still strips
  // utm_source, so its letter case does not count, and the hash equals the built-in one again.
  EXPECT_EQ(value_of("set_url_rules",
                     {{"rules", Json::array({{"blacklist", "prefix", "UTM_", "query", nullptr}})}}),
            Json(nullptr));
  EXPECT_EQ(room(), built_in);
}

}  // namespace
}  // namespace vorlane::commands
