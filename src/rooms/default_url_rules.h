// The 61 built-in address rules, used while the user interface has set no list of its own.
#pragma once

#include <memory>
#include <vector>

#include "rooms/url_rule.h"
#include "rooms/url_rule_set.h"

namespace vorlane::rooms {

// A new list on every call, in a fixed order. The last five rules keep search parameters of one
// online shop, the build-time setting SHOP_RULE_DOMAIN.
std::vector<UrlRule> default_url_rules();

// The set of those rules, built once, on first use.
const std::shared_ptr<const UrlRuleSet>& built_in_url_rules();

}  // namespace vorlane::rooms
