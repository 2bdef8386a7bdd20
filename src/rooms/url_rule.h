// One address rule: which query parameter or path segment names are tracking noise.
#pragma once

#include <optional>
#include <string>

namespace vorlane::rooms {

enum class MatchType { Exact, Prefix };

// What a rule's pattern is matched against: query parameter names or path segment names.
enum class RuleScope { Query, Path };

struct UrlRule {
  std::string pattern;                // lower case
  std::optional<std::string> domain;  // absent: every host; else this host and the hosts below it
  bool keep = false;                  // true keeps what it matches, false strips it
  MatchType match_type = MatchType::Exact;
  RuleScope scope = RuleScope::Query;

  friend bool operator==(const UrlRule&, const UrlRule&) = default;
};

}  // namespace vorlane::rooms
