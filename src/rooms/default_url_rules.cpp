/*
 * Turns a fixed table of 61 built-in address rules into UrlRule values and one shared rule set.
 * Each table row gives a pattern, how it matches, whether it applies to query parameter names or
 * path segments, whether it keeps or strips, and whether it is bound to the shop domain.
 * default_url_rules converts the rows in order. built_in_url_rules builds a UrlRuleSet from that
 * list once and hands out the same shared pointer afterwards. The build must define
 * SHOP_RULE_DOMAIN, or compilation stops.
 */
#include "rooms/default_url_rules.h"

#include <array>
#include <string_view>

#ifndef SHOP_RULE_DOMAIN
#error "SHOP_RULE_DOMAIN must be defined by the build"
#endif

namespace vorlane::rooms {
namespace {

// One table row; rows with shop_only set get SHOP_RULE_DOMAIN as their domain, all others get
// none.
struct BuiltInRule {
  std::string_view pattern;
  MatchType match_type;
  RuleScope scope;
  bool keep;
  bool shop_only;
};

// Named values for the keep and shop_only columns, so each row reads as strip or keep and shop or
// any rather than as bare true and false.
constexpr bool kKeep = true;
constexpr bool kStrip = false;
constexpr bool kShop = true;
constexpr bool kAny = false;

// Row order carries over into the list; the trailing numbers count rows from 1, so row 18 is index
// 17. Rows 1 to 50 strip, rows 51 to 61 keep, and only rows 57 to 61 are bound to the shop. "ref"
// and "ref_" each appear twice, once per scope, and "ref_" is Exact for query names but Prefix for
// path segments.
constexpr std::array<BuiltInRule, 61> kBuiltInRules = {{
    {"utm_", MatchType::Prefix, RuleScope::Query, kStrip, kAny},          // 1
    {"ga_", MatchType::Prefix, RuleScope::Query, kStrip, kAny},           // 2
    {"_ga", MatchType::Exact, RuleScope::Query, kStrip, kAny},            // 3
    {"gclid", MatchType::Exact, RuleScope::Query, kStrip, kAny},          // 4
    {"gclsrc", MatchType::Exact, RuleScope::Query, kStrip, kAny},         // 5
    {"dclid", MatchType::Exact, RuleScope::Query, kStrip, kAny},          // 6
    {"gbraid", MatchType::Exact, RuleScope::Query, kStrip, kAny},         // 7
    {"wbraid", MatchType::Exact, RuleScope::Query, kStrip, kAny},         // 8
    {"fbclid", MatchType::Exact, RuleScope::Query, kStrip, kAny},         // 9
    {"fb_", MatchType::Prefix, RuleScope::Query, kStrip, kAny},           // 10
    {"msclkid", MatchType::Exact, RuleScope::Query, kStrip, kAny},        // 11
    {"mc_cid", MatchType::Exact, RuleScope::Query, kStrip, kAny},         // 12
    {"mc_eid", MatchType::Exact, RuleScope::Query, kStrip, kAny},         // 13
    {"_hsenc", MatchType::Exact, RuleScope::Query, kStrip, kAny},         // 14
    {"_hsmi", MatchType::Exact, RuleScope::Query, kStrip, kAny},          // 15
    {"hsctatracking", MatchType::Exact, RuleScope::Query, kStrip, kAny},  // 16
    {"ref", MatchType::Exact, RuleScope::Query, kStrip, kAny},            // 17
    {"ref_", MatchType::Exact, RuleScope::Query, kStrip, kAny},           // 18
    {"ref_src", MatchType::Exact, RuleScope::Query, kStrip, kAny},        // 19
    {"ref_url", MatchType::Exact, RuleScope::Query, kStrip, kAny},        // 20
    {"referrer", MatchType::Exact, RuleScope::Query, kStrip, kAny},       // 21
    {"source", MatchType::Exact, RuleScope::Query, kStrip, kAny},         // 22
    {"src", MatchType::Exact, RuleScope::Query, kStrip, kAny},            // 23
    {"campaign", MatchType::Exact, RuleScope::Query, kStrip, kAny},       // 24
    {"cmpid", MatchType::Exact, RuleScope::Query, kStrip, kAny},          // 25
    {"campaignid", MatchType::Exact, RuleScope::Query, kStrip, kAny},     // 26
    {"adgroupid", MatchType::Exact, RuleScope::Query, kStrip, kAny},      // 27
    {"igshid", MatchType::Exact, RuleScope::Query, kStrip, kAny},         // 28
    {"spm", MatchType::Exact, RuleScope::Query, kStrip, kAny},            // 29
    {"scm", MatchType::Exact, RuleScope::Query, kStrip, kAny},            // 30
    {"yclid", MatchType::Exact, RuleScope::Query, kStrip, kAny},          // 31
    {"vero_id", MatchType::Exact, RuleScope::Query, kStrip, kAny},        // 32
    {"_openstat", MatchType::Exact, RuleScope::Query, kStrip, kAny},      // 33
    {"wickedid", MatchType::Exact, RuleScope::Query, kStrip, kAny},       // 34
    {"trk", MatchType::Exact, RuleScope::Query, kStrip, kAny},            // 35
    {"trkcampaign", MatchType::Exact, RuleScope::Query, kStrip, kAny},    // 36
    {"pd_rd_", MatchType::Prefix, RuleScope::Query, kStrip, kAny},        // 37
    {"pf_rd_", MatchType::Prefix, RuleScope::Query, kStrip, kAny},        // 38
    {"qid", MatchType::Exact, RuleScope::Query, kStrip, kAny},            // 39
    {"content-id", MatchType::Exact, RuleScope::Query, kStrip, kAny},     // 40
    {"sprefix", MatchType::Exact, RuleScope::Query, kStrip, kAny},        // 41
    {"crid", MatchType::Exact, RuleScope::Query, kStrip, kAny},           // 42
    {"ie", MatchType::Exact, RuleScope::Query, kStrip, kAny},             // 43
    {"_encoding", MatchType::Exact, RuleScope::Query, kStrip, kAny},      // 44
    {"dc", MatchType::Exact, RuleScope::Query, kStrip, kAny},             // 45
    {"rnid", MatchType::Exact, RuleScope::Query, kStrip, kAny},           // 46
    {"dib", MatchType::Exact, RuleScope::Query, kStrip, kAny},            // 47
    {"dib_tag", MatchType::Exact, RuleScope::Query, kStrip, kAny},        // 48
    {"ref", MatchType::Exact, RuleScope::Path, kStrip, kAny},             // 49
    {"ref_", MatchType::Prefix, RuleScope::Path, kStrip, kAny},           // 50
    {"q", MatchType::Exact, RuleScope::Query, kKeep, kAny},               // 51
    {"query", MatchType::Exact, RuleScope::Query, kKeep, kAny},           // 52
    {"search", MatchType::Exact, RuleScope::Query, kKeep, kAny},          // 53
    {"id", MatchType::Exact, RuleScope::Query, kKeep, kAny},              // 54
    {"p", MatchType::Exact, RuleScope::Query, kKeep, kAny},               // 55
    {"v", MatchType::Exact, RuleScope::Query, kKeep, kAny},               // 56
    {"k", MatchType::Exact, RuleScope::Query, kKeep, kShop},              // 57
    {"rh", MatchType::Exact, RuleScope::Query, kKeep, kShop},             // 58
    {"node", MatchType::Exact, RuleScope::Query, kKeep, kShop},           // 59
    {"asin", MatchType::Exact, RuleScope::Query, kKeep, kShop},           // 60
    {"i", MatchType::Exact, RuleScope::Query, kKeep, kShop},              // 61
}};

}  // namespace

// Builds a new vector on every call, so a caller may change its copy freely.
std::vector<UrlRule> default_url_rules() {
  std::vector<UrlRule> rules;
  // Reserved to the row count so that the 61 emplacements never reallocate.
  rules.reserve(kBuiltInRules.size());
  for (const BuiltInRule& row : kBuiltInRules) {
    // Arguments follow the field order of UrlRule: pattern, domain, keep, match type, scope; the
    // domain is SHOP_RULE_DOMAIN only for shop rows.
    rules.emplace_back(
        row.pattern,
        row.shop_only ? std::optional<std::string_view>(SHOP_RULE_DOMAIN) : std::nullopt, row.keep,
        row.match_type, row.scope);
  }
  return rules;
}

// A function-local static, so the set is built on the first call, and C++ runs that initialization
// once even if first calls are concurrent; every later call returns a reference to the same
// pointer.
const std::shared_ptr<const UrlRuleSet>& built_in_url_rules() {
  static const std::shared_ptr<const UrlRuleSet> rules =
      std::make_shared<const UrlRuleSet>(default_url_rules());
  return rules;
}

}  // namespace vorlane::rooms
