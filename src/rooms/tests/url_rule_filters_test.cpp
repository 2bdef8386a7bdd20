#include "rooms/url_rule_filters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/url/url.h"
#include "rooms/canonical_url.h"
#include "rooms/default_url_rules.h"

namespace vorlane::rooms {
namespace {

// Defaults give an exact strip rule in query scope for any domain. The parameter order differs
// from the UrlRule constructor's order of pattern, domain, keep, match type and scope.
UrlRule rule(std::string pattern, MatchType match_type = MatchType::Exact,
             RuleScope scope = RuleScope::Query, bool keep = false,
             std::optional<std::string> domain = std::nullopt) {
  return UrlRule{std::move(pattern), std::move(domain), keep, match_type, scope};
}

TEST(RuleMatchesName, ExactAndPrefix) {
  struct Row {
    MatchType type;
    const char* pattern;
    const char* name;
    bool matches;
  };
  // A prefix rule also matches its pattern with every trailing "_" removed. So "utm_" matches
  // "utm", and "a__" matches "a" but not "a_", which is neither the stripped pattern nor prefixed
  // by "a__". The pattern "_" strips to "", which matches the empty name, and an empty prefix
  // matches anything. Exact comparison is byte-wise, so two cases of a non-ASCII letter differ.
  const Row rows[] = {
      {MatchType::Prefix, "utm_", "utm", true},
      {MatchType::Prefix, "utm_", "utm_", true},
      {MatchType::Prefix, "utm_", "utm_source", true},
      {MatchType::Prefix, "utm_", "utmost", false},
      {MatchType::Prefix, "utm_", "utm-source", false},
      {MatchType::Prefix, "pd_rd_", "pd_rd", true},
      {MatchType::Prefix, "a__", "a", true},
      {MatchType::Prefix, "a__", "a_", false},
      {MatchType::Prefix, "_", "", true},
      {MatchType::Prefix, "_", "_x", true},
      {MatchType::Prefix, "_", "x", false},
      {MatchType::Prefix, "", "anything", true},
      {MatchType::Exact, "", "", true},
      {MatchType::Exact, "", "a", false},
      {MatchType::Exact, "ref_", "ref_", true},
      {MatchType::Exact, "ref_", "ref_x", false},
      {MatchType::Exact, "ref_", "ref", false},
      {MatchType::Exact, "\xC3\xA9", "\xC3\x89", false},
  };
  for (const Row& row : rows) {
    // The streamed text names the failing row.
    EXPECT_EQ(rule_matches_name(rule(row.pattern, row.type), row.name), row.matches)
        << row.pattern << " / " << row.name;
  }
}

TEST(RuleMatchesDomain, HostAndHostsBelow) {
  struct Row {
    std::optional<std::string> domain;
    const char* host;
    bool matches;
  };
  // The domain must equal the host or end it after a ".", so "myshop.test" fails even though it
  // ends with "shop.test". An empty domain matches the empty host and any host ending in ".",
  // since the byte before the empty suffix is then ".".
  const Row rows[] = {
      {std::nullopt, "any.test", true},
      {std::nullopt, "", true},
      {"shop.test", "shop.test", true},
      {"shop.test", "smile.shop.test", true},
      {"shop.test", "myshop.test", false},
      {"shop.test", "shop.test.evil", false},
      {"shop.test", "hop.test", false},
      {"www.shop.test", "shop.test", false},
      {"www.shop.test", "www.shop.test", true},
      {"www.shop.test", "a.www.shop.test", true},
      {"", "", true},
      {"", "shop.test.", true},
      {"", "shop.test", false},
  };
  for (const Row& row : rows) {
    UrlRule r = rule("x");
    // Set after construction so a rule with no domain at all can be tested too.
    r.domain = row.domain;
    EXPECT_EQ(rule_matches_domain(r, row.host), row.matches)
        << row.domain.value_or("(any)") << " / " << row.host;
  }
}

// Copies each pair into owned strings, because the views in `pairs` may point into `decoded`,
// which goes away when this function returns.
std::vector<url::NameValue> kept_pairs(const UrlRuleSet& rules, std::string_view host,
                                       std::string_view query) {
  std::string decoded;
  std::vector<QueryPair> pairs;
  kept_query_pairs(rules, host, query, decoded, pairs);
  std::vector<url::NameValue> copies;
  for (const QueryPair& pair : pairs) copies.emplace_back(pair.name, pair.value);
  return copies;
}

std::vector<std::string> kept_names(const UrlRuleSet& rules, std::string_view host,
                                    std::string_view query) {
  std::vector<std::string> names;
  for (const auto& [name, value] : kept_pairs(rules, host, query)) names.push_back(name);
  return names;
}

TEST(KeptQueryPairs, BuiltInRulesStripTrackingNames) {
  const std::vector<UrlRule> rules = default_url_rules();
  // The expected list shows names being lower-cased before the vote ("UTM_Campaign" goes) and
  // "utm" and "utm_" being stripped while "utmost" and "utm-source" stay. It also shows "fbclid2",
  // "gclid_x" and "ref_x" outliving their shorter forms. Only names are voted on, so "q=utm" stays
  // whatever its value.
  const std::vector<std::string> kept =
      kept_names(rules, "news.test",
                 "utm&utm_&utm_source=1&UTM_Campaign=2&utmost=3&utm-source=4&ga&fb&pd_rd&pf_rd"
                 "&fbclid&gclid&_ga&fbclid2&gclid_x&ref&ref_&ref_x&q=utm&Id");
  EXPECT_EQ(kept, (std::vector<std::string>{"utmost", "utm-source", "fbclid2", "gclid_x", "ref_x",
                                            "q", "Id"}));
}

// A text marked plain is one that percent-encoding leaves as it is.
TEST(KeptQueryPairs, MarksTextsThatNeedNoEncoding) {
  std::string decoded;
  std::vector<QueryPair> pairs;
  // With no rules every pair stays. "c%41" and "f+g" change when decoded, so they are not plain.
  // The comma in "d,e" and the second "=" in "x=y" are written encoded. "%FF" decodes to
  // replacement bytes. The empty name before "=x=y" counts as plain.
  kept_query_pairs({}, "news.test", "a=b&c%41=d,e&f+g=h~i&j.k-l_m&=x=y&%FF", decoded, pairs);
  struct Row {
    const char* name;
    const char* value;
    bool plain_name;
    bool plain_value;
  };
  const Row rows[] = {{"a", "b", true, true},      {"cA", "d,e", false, false},
                      {"f g", "h~i", false, true}, {"j.k-l_m", "", true, true},
                      {"", "x=y", true, false},    {"\xEF\xBF\xBD", "", false, true}};
  ASSERT_EQ(pairs.size(), std::size(rows));
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    EXPECT_EQ(pairs[i].name, rows[i].name) << i;
    EXPECT_EQ(pairs[i].value, rows[i].value) << i;
    EXPECT_EQ(pairs[i].plain_name, rows[i].plain_name) << i;
    EXPECT_EQ(pairs[i].plain_value, rows[i].plain_value) << i;
    // Only one direction is checked: a plain text must come back unchanged from encoding.
    if (pairs[i].plain_name) {
      EXPECT_EQ(percent_encode_component(pairs[i].name), pairs[i].name);
    }
    if (pairs[i].plain_value) {
      EXPECT_EQ(percent_encode_component(pairs[i].value), pairs[i].value);
    }
  }
}

TEST(KeptQueryPairs, KeepsDecodedPairsInOrder) {
  // A repeated name keeps every occurrence in place. "+" decodes to a space and "%41" to "A". A
  // name with no "=" gets an empty value.
  const auto pairs = kept_pairs({}, "news.test", "b=%41+x&a&b=1");
  EXPECT_EQ(pairs, (std::vector<url::NameValue>{{"b", "A x"}, {"a", ""}, {"b", "1"}}));
}

TEST(KeepPathSegment, BuiltInRules) {
  const std::vector<UrlRule> rules = default_url_rules();
  struct Row {
    const char* piece;
    std::size_t index;
    bool kept;
  };
  // Piece 0 and empty pieces always stay. "Ref" is lower-cased before the vote. "ref=sr_1" is
  // judged by "ref", its text before "=". "%72ef" is not percent-decoded and stays. "=x" has an
  // empty name and stays. "utm_source" stays because the built-in rules do not strip it in path
  // scope.
  const Row rows[] = {
      {"ref", 0, true},       {"", 3, true},      {"ref", 1, false},   {"Ref", 1, false},
      {"ref=sr_1", 2, false}, {"ref_", 1, false}, {"ref_x", 1, false}, {"refs", 1, true},
      {"reference", 1, true}, {"%72ef", 1, true}, {"=x", 1, true},     {"utm_source", 1, true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(keep_path_segment(rules, "news.test", row.piece, row.index), row.kept) << row.piece;
  }
}

TEST(Vote, KeepRuleOutweighsStripRulesInAnyOrder) {
  // A prefix strip, an exact keep and an exact strip all match "utm_id". Reversing the list on the
  // second pass checks that the keep wins in both orders.
  std::vector<UrlRule> rules = {rule("utm_", MatchType::Prefix),
                                rule("utm_id", MatchType::Exact, RuleScope::Query, true),
                                rule("utm_id")};
  for (int order = 0; order < 2; ++order) {
    EXPECT_EQ(kept_names(rules, "news.test", "utm_id=1&utm_source=2&other=3"),
              (std::vector<std::string>{"utm_id", "other"}));
    std::reverse(rules.begin(), rules.end());
  }
}

TEST(Vote, KeepRuleOnlyHelpsInItsScopeAndDomain) {
  const std::vector<UrlRule> rules = {
      rule("track", MatchType::Exact, RuleScope::Path),
      rule("track", MatchType::Exact, RuleScope::Query, true),
      rule("x"),
      rule("x", MatchType::Exact, RuleScope::Query, true, "other.test"),
  };
  // The query-scope keep rule for "track" does not rescue the path-scope strip.
  EXPECT_FALSE(keep_path_segment(rules, "news.test", "track", 1));
  EXPECT_EQ(kept_names(rules, "news.test", "track&x"), std::vector<std::string>{"track"});
  // The keep rule bound to "other.test" also covers its subdomain "a.other.test", so "x" stays
  // there.
  EXPECT_EQ(kept_names(rules, "a.other.test", "track&x"), (std::vector<std::string>{"track", "x"}));
}

TEST(Vote, LettersOutsideAsciiAreNotCaseFolded) {
  const std::vector<UrlRule> rules = {rule("\xC3\xA9t\xC3\xA9")};  // "été"
  // Decoding gives the upper-case form and the exact lower-case form. Only ASCII letters are
  // lowered, so just the exact lower-case form matches and is stripped.
  EXPECT_EQ(kept_names(rules, "news.test", "%C3%89T%C3%89&%C3%A9T%C3%A9&x"),
            (std::vector<std::string>{"\xC3\x89T\xC3\x89", "x"}));
}

TEST(Vote, EmptyListStripsNothing) {
  EXPECT_EQ(kept_names({}, "news.test", "utm_source=1&fbclid=2"),
            (std::vector<std::string>{"utm_source", "fbclid"}));
  // With no rules, no name has a matching strip rule, so everything stays.
  EXPECT_TRUE(keep_path_segment({}, "news.test", "ref", 1));
}

TEST(Vote, DomainIsMatchedAgainstTheHostWithoutWww) {
  const std::vector<UrlRule> bound_to_shop = {
      rule("x", MatchType::Exact, RuleScope::Query, false, "shop.test")};
  const std::vector<UrlRule> bound_to_www = {
      rule("x", MatchType::Exact, RuleScope::Query, false, "www.shop.test")};
  struct Row {
    const std::vector<UrlRule>* rules;
    const char* address;
    const char* canonical;
  };
  const Row rows[] = {
      {&bound_to_shop, "https://shop.test/?x", "https://shop.test/"},
      {&bound_to_shop, "https://www.shop.test/?x", "https://shop.test/"},
      {&bound_to_shop, "https://smile.shop.test/?x", "https://smile.shop.test/"},
      {&bound_to_shop, "https://myshop.test/?x", "https://myshop.test/?x"},
      {&bound_to_www, "https://www.shop.test/?x", "https://shop.test/?x"},
      {&bound_to_www, "https://www.www.shop.test/?x", "https://www.shop.test/"},
      {&bound_to_www, "https://a.www.shop.test/?x", "https://a.www.shop.test/"},
  };
  for (const Row& row : rows) {
    DerivationBuffers buffers;
    // An empty result here means derivation produced a canonical text, which is left in the
    // buffers.
    EXPECT_EQ(canonical_url(row.address, *row.rules, buffers), std::nullopt) << row.address;
    EXPECT_EQ(buffers.canonical, row.canonical) << row.address;
  }
}

}  // namespace
}  // namespace vorlane::rooms
