/*
 * Tests reading a JSON rule list and turning it into rules. Elements may be objects looked up by
 * key, with extra keys ignored, or five-element arrays. Patterns and domains are ASCII
 * lower-cased, leading spaces are kept, and a rule whose kind, match type or scope is unknown is
 * dropped alone. Any shape error instead rejects the whole list with a single message naming the
 * element's index.
 */
#include "rooms/url_rule_input.h"

#include <gtest/gtest.h>

namespace vorlane::rooms {
namespace {

using Json = nlohmann::ordered_json;

// On a read error the message is recorded as a failure and an empty list is returned, so the row's
// comparison still runs.
std::vector<UrlRule> rules_from(const char* text) {
  auto read = read_url_rule_inputs(Json::parse(text));
  const auto* inputs = std::get_if<std::vector<UrlRuleInput>>(&read);
  if (inputs == nullptr) {
    ADD_FAILURE() << std::get<std::string>(read);
    return {};
  }
  return to_url_rules(*inputs);
}

TEST(UrlRuleInput, Converts) {
  struct Row {
    const char* name;
    const char* json;
    std::vector<UrlRule> rules;
  };
  // In the unknown-values row, "Blacklist", " exact" and "fragment" are compared as exact strings,
  // so those three rules drop out while the others keep their order.
  const Row rows[] = {
      {"object",
       R"([{"kind":"blacklist","match_type":"prefix","pattern":"utm_","scope":"query"}])",
       {{"utm_", std::nullopt, false, MatchType::Prefix, RuleScope::Query}}},
      {"keep_rule_with_domain_and_extra_key",
       R"([{"id":7,"kind":"whitelist","match_type":"exact","pattern":"Q","scope":"path",)"
       R"("domain":"Shop.TEST","enabled":true}])",
       {{"q", "shop.test", true, MatchType::Exact, RuleScope::Path}}},
      {"null_and_empty_domain",
       R"([{"kind":"blacklist","match_type":"exact","pattern":"a","scope":"query","domain":null},)"
       R"({"kind":"blacklist","match_type":"exact","pattern":"a","scope":"query","domain":""}])",
       {{"a", std::nullopt, false, MatchType::Exact, RuleScope::Query},
        {"a", "", false, MatchType::Exact, RuleScope::Query}}},
      {"pattern_case_and_space",
       R"([["blacklist","exact","UTM_","query",null],["blacklist","exact"," x","query","D"]])",
       {{"utm_", std::nullopt, false, MatchType::Exact, RuleScope::Query},
        {" x", "d", false, MatchType::Exact, RuleScope::Query}}},
      {"unknown_values_left_out_in_order",
       R"([["Blacklist","exact","a","query",null],["blacklist","exact","b","query",null],)"
       R"(["blacklist"," exact","c","query",null],["blacklist","exact","d","fragment",null],)"
       R"(["whitelist","prefix","e","path",null]])",
       {{"b", std::nullopt, false, MatchType::Exact, RuleScope::Query},
        {"e", std::nullopt, true, MatchType::Prefix, RuleScope::Path}}},
      {"empty", "[]", {}},
  };
  for (const Row& row : rows) EXPECT_EQ(rules_from(row.json), row.rules) << row.name;
}

TEST(UrlRuleInput, RefusesTheWholeListOnAShapeError) {
  struct Row {
    const char* json;
    const char* message;
  };
  // In the second row the first element is valid, yet the missing pattern in element 1 refuses the
  // whole list. The four-element array reports its length before any field is looked at.
  const Row rows[] = {
      {R"({"kind":"blacklist"})", "invalid type: object, expected a sequence"},
      {R"([["blacklist","exact","a","query",null],{"kind":"blacklist","match_type":"exact",)"
       R"("scope":"query"}])",
       "rules[1]: missing field `pattern` in struct UrlRuleInput"},
      {R"([{"kind":"blacklist","match_type":"exact","pattern":"a","scope":"query","domain":1}])",
       "rules[0]: invalid type: number for `domain`, expected a string or null in struct "
       "UrlRuleInput"},
      {R"([{"kind":1,"match_type":"exact","pattern":"a","scope":"query"}])",
       "rules[0]: invalid type: number for `kind`, expected a string in struct UrlRuleInput"},
      {R"([["blacklist","exact","a","query"]])",
       "rules[0]: invalid length 4, expected struct UrlRuleInput with 5 elements"},
      {R"(["utm_"])", "rules[0]: invalid type: string, expected struct UrlRuleInput"},
  };
  for (const Row& row : rows) {
    auto read = read_url_rule_inputs(Json::parse(row.json));
    // ASSERT ends the test on a row that unexpectedly succeeds, before std::get could throw.
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << row.json;
    EXPECT_EQ(std::get<std::string>(read), row.message);
  }
}

}  // namespace
}  // namespace vorlane::rooms
