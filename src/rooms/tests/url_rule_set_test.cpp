/*
 * Checks that UrlRuleSet::name_stays always agrees with a plain rule-by-rule vote. The rule lists
 * are random, built from edge-case patterns, names, domains and hosts, and every scope and host is
 * tried. The built-in rules are also checked, with names derived from each of their patterns.
 */
#include "rooms/url_rule_set.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "rooms/ascii_lower.h"
#include "rooms/default_url_rules.h"
#include "rooms/url_rule_filters.h"

namespace vorlane::rooms {
namespace {

// The vote as the rules define it, one rule after another.
bool reference_vote(const std::vector<UrlRule>& rules, RuleScope scope, std::string_view host,
                    std::string_view name) {
  // Lowers the name as the filters do. The first matching keep rule decides at once, and otherwise
  // the name stays only when no strip rule matched.
  const std::string lowered = ascii_lower(name);
  bool stripped = false;
  for (const UrlRule& rule : rules) {
    if (rule.scope != scope || !rule_matches_domain(rule, host) ||
        !rule_matches_name(rule, lowered)) {
      continue;
    }
    if (rule.keep) return true;
    stripped = true;
  }
  return !stripped;
}

// Patterns and names that meet at their edges: empty texts, trailing "_"s, prefixes of one
// another, upper case, bytes beyond ASCII, and keys longer than 63 bytes.
const std::string kLong(70, 'x');
// "UTM_" can never match, since names are lowered before matching, so rules with it must never
// vote.
const std::vector<std::string> kPatterns = {
    "",     "_",         "__",
    "utm_", "utm",       "utm__",
    "u",    "ut",        "ab",
    "a_",   "ref",       "ref_",
    "UTM_", "\xC3\xA9",  "\xC3\xA9t\xC3\xA9",
    kLong,  kLong + "_", kLong.substr(0, 63),
    "x",
};
// "X" followed by the rest of kLong lowers to kLong itself, so it tests case folding on a long
// key.
const std::vector<std::string> kNames = {
    "",
    "_",
    "__",
    "___",
    "u",
    "ut",
    "utm",
    "utm_",
    "utm__",
    "utm_source",
    "UTM_Source",
    "utmost",
    "a",
    "a_",
    "ab",
    "abc",
    "ref",
    "Ref",
    "ref_",
    "ref_x",
    "refs",
    "\xC3\xA9",
    "\xC3\x89",
    "\xC3\xA9t\xC3\xA9",
    "x",
    kLong,
    kLong + "_",
    kLong + "y",
    kLong.substr(0, 63),
    kLong.substr(0, 62),
    "X" + kLong.substr(1),
};
// The empty domain matches only the empty host here, because none of these hosts ends in ".".
const std::vector<std::optional<std::string>> kDomains = {std::nullopt, "shop.test", "",
                                                          "www.shop.test"};
const std::vector<std::string> kHosts = {"shop.test", "smile.shop.test", "other.test", "",
                                         "www.shop.test"};

TEST(UrlRuleSet, VotesAsEveryRuleWouldOneByOne) {
  // A fixed seed makes the lists the same on every run. The failure message names the list by its
  // index.
  std::mt19937 random(7);
  const auto pick = [&random](const auto& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
  };
  for (int list = 0; list < 300; ++list) {
    std::vector<UrlRule> rules;
    const int count = std::uniform_int_distribution<int>(0, 12)(random);
    for (int i = 0; i < count; ++i) {
      // Braced initialisation evaluates its elements left to right, so the random() calls give the
      // same rule for the same seed. About a third of the rules keep, half are prefix rules, and a
      // quarter are path rules.
      rules.push_back(UrlRule{pick(kPatterns), pick(kDomains), random() % 3 == 0,
                              random() % 2 == 0 ? MatchType::Exact : MatchType::Prefix,
                              random() % 4 == 0 ? RuleScope::Path : RuleScope::Query});
    }
    const UrlRuleSet set(rules);
    for (const RuleScope scope : {RuleScope::Query, RuleScope::Path}) {
      for (const std::string& host : kHosts) {
        for (const std::string& name : kNames) {
          // ASSERT stops at the first disagreement instead of reporting thousands of them.
          ASSERT_EQ(set.name_stays(scope, host, name), reference_vote(rules, scope, host, name))
              << "list " << list << ", name " << name << ", host " << host;
        }
      }
    }
  }
}

TEST(UrlRuleSet, BuiltInRulesVoteAsOneByOne) {
  const std::vector<UrlRule> rules = default_url_rules();
  // The shared built-in set must hold exactly the default list.
  const UrlRuleSet& set = *built_in_url_rules();
  EXPECT_EQ(set.rules(), rules);
  for (const UrlRule& rule : rules) {
    // The names tried are each pattern itself, the pattern with a byte added, the pattern one byte
    // short, its lowered form plus "_", and the pattern after an "x". For an empty pattern, size()
    // - 1 wraps around, so substr returns the whole empty text.
    for (const std::string& name :
         {rule.pattern, rule.pattern + "x", rule.pattern.substr(0, rule.pattern.size() - 1),
          ascii_lower(rule.pattern) + "_", std::string("x") + rule.pattern}) {
      for (const std::string& host : {std::string("news.test"), std::string(SHOP_RULE_DOMAIN)}) {
        for (const RuleScope scope : {RuleScope::Query, RuleScope::Path}) {
          EXPECT_EQ(set.name_stays(scope, host, name), reference_vote(rules, scope, host, name))
              << name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vorlane::rooms
