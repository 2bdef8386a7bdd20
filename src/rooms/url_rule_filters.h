// The two filters through which the address rules act on a page address. For every name, the rules
// of the filter's scope that match both the host and the name vote: the name is dropped when at
// least one of them strips it and none keeps it. Rule order never matters.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "platform/url/url.h"
#include "rooms/url_rule.h"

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
bool keep_path_segment(std::span<const UrlRule> rules, std::string_view host,
                       std::string_view piece, std::size_t index);

// The form-decoded name/value pairs of `query` that stay, in their order, unchanged; the vote is on
// the decoded name with ASCII letters lower-cased.
std::vector<url::NameValue> kept_query_pairs(std::span<const UrlRule> rules, std::string_view host,
                                             std::string_view query);

}  // namespace vorlane::rooms
