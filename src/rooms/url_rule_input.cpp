/*
 * Reads a JSON rule list into UrlRuleInput records and converts those to UrlRule values. Each
 * element is either an object, whose fields are found by key with other keys ignored, or an array
 * of exactly five values in kKeys order. The first bad element makes the whole read return one
 * error text prefixed with its index. Conversion then matches kind, match type and scope
 * case-sensitively, skips any rule with an unknown value, and ASCII-lowercases pattern and domain.
 */
#include "rooms/url_rule_input.h"

#include <array>
#include <string_view>

#include "rooms/ascii_lower.h"

namespace vorlane::rooms {
namespace {

using Json = nlohmann::ordered_json;

// This order serves as both the array position of each field and the order in which fields are
// checked.
constexpr std::array<const char*, 5> kKeys = {"kind", "match_type", "pattern", "scope", "domain"};

std::string element_error(std::size_t index, std::string_view problem) {
  return "rules[" + std::to_string(index) + "]: " + std::string(problem);
}

// Reads the five values (nullptr for a missing one) into `input`; an error text otherwise.
std::optional<std::string> read_values(const std::array<const Json*, 5>& values,
                                       UrlRuleInput& input) {
  // The four required texts share their index with kKeys. The domain, at index 4, is handled after
  // them because it may be missing or null.
  std::array<std::string*, 4> texts = {&input.kind, &input.match_type, &input.pattern,
                                       &input.scope};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The first missing or non-string field, in kKeys order, gives the error.
    if (values[i] == nullptr) {
      return std::string("missing field `") + kKeys[i] + "` in struct UrlRuleInput";
    }
    if (!values[i]->is_string()) {
      return std::string("invalid type: ") + values[i]->type_name() + " for `" + kKeys[i] +
             "`, expected a string in struct UrlRuleInput";
    }
    *texts[i] = values[i]->get<std::string>();
  }
  const Json* domain = values[4];
  // A missing domain and a null one both leave the rule for every host. An empty string is kept as
  // a domain.
  if (domain == nullptr || domain->is_null()) return std::nullopt;
  if (!domain->is_string()) {
    return std::string("invalid type: ") + domain->type_name() +
           " for `domain`, expected a string or null in struct UrlRuleInput";
  }
  input.domain = domain->get<std::string>();
  return std::nullopt;
}

std::variant<UrlRuleInput, std::string> read_element(const Json& element) {
  std::array<const Json*, 5> values{};
  if (element.is_object()) {
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
      const auto found = element.find(kKeys[i]);
      if (found != element.end()) values[i] = &*found;
    }
  } else if (element.is_array()) {
    // The length is checked before any value, so a four-element array reports its length rather
    // than a missing field.
    if (element.size() != kKeys.size()) {
      return "invalid length " + std::to_string(element.size()) +
             ", expected struct UrlRuleInput with 5 elements";
    }
    for (std::size_t i = 0; i < kKeys.size(); ++i) values[i] = &element[i];
  } else {
    return std::string("invalid type: ") + element.type_name() + ", expected struct UrlRuleInput";
  }
  UrlRuleInput input;
  if (auto error = read_values(values, input)) return std::move(*error);
  return input;
}

}  // namespace

std::variant<std::vector<UrlRuleInput>, std::string> read_url_rule_inputs(const Json& rules) {
  if (!rules.is_array()) {
    return std::string("invalid type: ") + rules.type_name() + ", expected a sequence";
  }
  std::vector<UrlRuleInput> inputs;
  inputs.reserve(rules.size());
  for (std::size_t i = 0; i < rules.size(); ++i) {
    auto element = read_element(rules[i]);
    // Reading stops at the first bad element, and none of the list is returned.
    if (auto* error = std::get_if<std::string>(&element)) return element_error(i, *error);
    inputs.push_back(std::move(std::get<UrlRuleInput>(element)));
  }
  return inputs;
}

std::vector<UrlRule> to_url_rules(const std::vector<UrlRuleInput>& inputs) {
  std::vector<UrlRule> rules;
  for (const UrlRuleInput& input : inputs) {
    // A default UrlRule is an exact strip rule in query scope, so only the other values need
    // setting.
    UrlRule rule;
    if (input.kind == "whitelist") {
      rule.keep = true;
    } else if (input.kind != "blacklist") {
      // An unknown value drops just this rule. The string comparison is exact, so "Blacklist" or "
      // exact" counts as unknown.
      continue;
    }
    if (input.match_type == "prefix") {
      rule.match_type = MatchType::Prefix;
    } else if (input.match_type != "exact") {
      continue;
    }
    if (input.scope == "path") {
      rule.scope = RuleScope::Path;
    } else if (input.scope != "query") {
      continue;
    }
    // Lower-casing here lets name matching compare against names that are lower-cased the same
    // way. Spaces are kept as they are.
    rule.pattern = ascii_lower(input.pattern);
    if (input.domain) rule.domain = ascii_lower(*input.domain);
    rules.push_back(std::move(rule));
  }
  return rules;
}

}  // namespace vorlane::rooms
