// Address rules as the user interface sends them: a JSON array whose elements are objects with the
// keys "kind", "match_type", "pattern", "scope" and "domain", or arrays of those five values.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "rooms/url_rule.h"

namespace vorlane::rooms {

struct UrlRuleInput {
  std::string kind;        // "blacklist" (strip) or "whitelist" (keep)
  std::string match_type;  // "exact" or "prefix"
  std::string pattern;
  std::string scope;  // "query" or "path"
  std::optional<std::string> domain;

  friend bool operator==(const UrlRuleInput&, const UrlRuleInput&) = default;
};

// The elements of `rules`, or a message naming the first element that has not the shape of a
// UrlRuleInput (missing key, value of the wrong JSON type, array not of five values). Other keys
// are ignored. Duplicate keys are for the JSON reader of the argument text to refuse.
std::variant<std::vector<UrlRuleInput>, std::string> read_url_rule_inputs(
    const nlohmann::ordered_json& rules);

// The rules, in order, of the inputs whose kind, match type and scope are accepted values (byte for
// byte); the others are left out. Pattern and domain get their ASCII letters lower-cased.
std::vector<UrlRule> to_url_rules(const std::vector<UrlRuleInput>& inputs);

}  // namespace vorlane::rooms
