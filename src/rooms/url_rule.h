// One address rule: which query parameter or path segment names are tracking noise.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlane::rooms {

enum class MatchType { Exact, Prefix };

// What a rule's pattern is matched against: query parameter names or path segment names.
enum class RuleScope { Query, Path };

struct UrlRule {
  UrlRule() = default;
  UrlRule(std::string_view pattern, std::optional<std::string_view> domain, bool keep,
          MatchType match_type, RuleScope scope)
      : pattern(pattern), keep(keep), match_type(match_type), scope(scope) {
    if (domain) this->domain.emplace(*domain);
  }

  std::string pattern;                // lower case
  std::optional<std::string> domain;  // absent: every host; else this host and the hosts below it
  bool keep = false;                  // true keeps what it matches, false strips it
  MatchType match_type = MatchType::Exact;
  RuleScope scope = RuleScope::Query;

  friend bool operator==(const UrlRule&, const UrlRule&) = default;
};

}  // namespace vorlane::rooms
