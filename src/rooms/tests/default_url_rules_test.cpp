/*
 * Checks the layout of the built-in rule list, and that its shop-bound keep rules apply only on
 * the shop domain and its subdomains.
 */
#include "rooms/default_url_rules.h"

#include <gtest/gtest.h>

#include "rooms/url_rule_filters.h"

namespace vorlane::rooms {
namespace {

TEST(DefaultUrlRules, SixtyOneRulesWithTheShopRulesLast) {
  const std::vector<UrlRule> rules = default_url_rules();
  // Indices count from 0: rules[17] is the Exact query "ref_" and rules[49] its Prefix path twin;
  // domains begin at index 56 and keep rules at index 50.
  ASSERT_EQ(rules.size(), 61u);
  EXPECT_EQ(rules.front(),
            (UrlRule{"utm_", std::nullopt, false, MatchType::Prefix, RuleScope::Query}));
  EXPECT_EQ(rules[17], (UrlRule{"ref_", std::nullopt, false, MatchType::Exact, RuleScope::Query}));
  EXPECT_EQ(rules[49], (UrlRule{"ref_", std::nullopt, false, MatchType::Prefix, RuleScope::Path}));
  for (std::size_t i = 0; i < rules.size(); ++i) {
    EXPECT_EQ(rules[i].domain.has_value(), i >= 56) << i;
    EXPECT_EQ(rules[i].keep, i >= 50) << i;
  }
}

// The shop's keep rules matter once a list adds strip rules for the same names.
TEST(DefaultUrlRules, ShopKeepRulesBindToTheBuildTimeDomain) {
  // Later strip rules for the five shop names lose to the keep rules on the shop host: 6 pairs
  // stay there, 2 stay on a subdomain, and on other.test only x=6 survives.
  std::vector<UrlRule> rules = default_url_rules();
  for (const char* name : {"k", "rh", "node", "asin", "i"}) {
    rules.push_back(UrlRule{name, std::nullopt, false, MatchType::Exact, RuleScope::Query});
  }
  const UrlRuleSet set(rules);
  const auto kept_count = [&set](const std::string& host, std::string_view query) {
    std::string decoded;
    std::vector<QueryPair> pairs;
    kept_query_pairs(set, host, query, decoded, pairs);
    return pairs.size();
  };
  const std::string shop = SHOP_RULE_DOMAIN;
  EXPECT_EQ(kept_count(shop, "k=1&rh=2&node=3&asin=4&i=5&x=6"), 6u);
  EXPECT_EQ(kept_count("smile." + shop, "k=1&i=5"), 2u);
  EXPECT_EQ(kept_count("other.test", "k=1&rh=2&node=3&asin=4&i=5&x=6"), 1u);
}

}  // namespace
}  // namespace vorlane::rooms
