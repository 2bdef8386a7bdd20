#include "rooms/url_rule_filters.h"

#include <algorithm>
#include <string>

#include "rooms/ascii_lower.h"

namespace vorlane::rooms {
namespace {

// Runs once per rule and name, so it is kept small enough to be inlined into the vote.
inline bool name_matches(std::string_view pattern, MatchType match_type, std::string_view name) {
  // Most names differ from most patterns in the first byte: decide those without a comparison call.
  if (!name.empty() && !pattern.empty() && name.front() != pattern.front()) return false;
  if (match_type == MatchType::Exact) return name == pattern;
  if (name.size() >= pattern.size()) return name.starts_with(pattern);
  // Shorter than the pattern, the name can only be the pattern without its trailing "_"s.
  return pattern.starts_with(name) && (name.empty() || name.back() != '_') &&
         pattern.find_first_not_of('_', name.size()) == std::string_view::npos;
}

// `lowered_name` stays unless a strip rule takes part and no keep rule does.
bool name_stays(std::span<const UrlRule> rules, RuleScope scope, std::string_view host,
                std::string_view lowered_name) {
  bool stripped = false;
  for (const UrlRule& rule : rules) {
    if (rule.scope != scope || !name_matches(rule.pattern, rule.match_type, lowered_name) ||
        !rule_matches_domain(rule, host)) {
      continue;
    }
    if (rule.keep) return true;
    stripped = true;
  }
  return !stripped;
}

}  // namespace

bool rule_matches_domain(const UrlRule& rule, std::string_view host) {
  if (!rule.domain) return true;
  const std::string& domain = *rule.domain;
  if (host == domain) return true;
  return host.size() > domain.size() && host.ends_with(domain) &&
         host[host.size() - domain.size() - 1] == '.';
}

bool rule_matches_name(const UrlRule& rule, std::string_view name) {
  return name_matches(rule.pattern, rule.match_type, name);
}

bool keep_path_segment(std::span<const UrlRule> rules, std::string_view host,
                       std::string_view piece, std::size_t index) {
  if (index == 0 || piece.empty()) return true;
  const std::string name = ascii_lower(piece.substr(0, piece.find('=')));
  return name_stays(rules, RuleScope::Path, host, name);
}

std::vector<url::NameValue> kept_query_pairs(std::span<const UrlRule> rules, std::string_view host,
                                             std::string_view query) {
  std::vector<url::NameValue> pairs = url::form_urlencoded_parse(query);
  std::string lowered;
  std::erase_if(pairs, [&](const url::NameValue& pair) {
    ascii_lower_into(lowered, pair.first);
    return !name_stays(rules, RuleScope::Query, host, lowered);
  });
  return pairs;
}

}  // namespace vorlane::rooms
