// The two filters through which the address rules act on a page address. For every name, the rules
// of the filter's scope that match both the host and the name vote: the name is dropped when at
// least one of them strips it and none keeps it. Rule order never matters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/url_rule.h"
#include "rooms/url_rule_set.h"

namespace vorlane::rooms {

// True when the rule has no domain, or `host` is the domain or ends with "." and the domain.
// `host` is ASCII lower-cased with one leading "www." already removed.
bool rule_matches_domain(const UrlRule& rule, std::string_view host);

// Exact: `name` is the pattern. Prefix: `name` is the pattern without its trailing "_" characters,
// or begins with the whole pattern. `name` is already ASCII lower-cased.
bool rule_matches_name(const UrlRule& rule, std::string_view name);

// Whether the path piece at `index` stays. Piece 0 and empty pieces always stay; otherwise the
// piece's name (its text before the first "=", ASCII lower-cased, never percent-decoded) is voted
// on.
inline bool keep_path_segment(const UrlRuleSet& rules, std::string_view host,
                              std::string_view piece, std::size_t index) {
  if (index == 0 || piece.empty()) return true;
  return rules.name_stays(RuleScope::Path, host, piece.substr(0, piece.find('=')));
}

// One form-decoded name/value pair of a query.
struct QueryPair {
  std::string_view name;
  std::string_view value;
  // When set, every byte of the name (or value) is an ASCII letter or digit or one of "-._~",
  // which percent_encode_component leaves as it is; when not, it may be any text.
  bool plain_name = false;
  bool plain_value = false;
};

// Appends to `pairs` the form-decoded pairs of `query` that stay, in their order, unchanged; the
// vote is on the decoded name with ASCII letters lower-cased. A text that decoding leaves as it
// is stays a view of `query`; the others are views of `decoded` (emptied first), which must then
// be left alone while `pairs` is used.
void kept_query_pairs(const UrlRuleSet& rules, std::string_view host, std::string_view query,
                      std::string& decoded, std::vector<QueryPair>& pairs);

}  // namespace vorlane::rooms
