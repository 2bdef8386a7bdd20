// The 61 built-in address rules, used while the user interface has set no list of its own.
#pragma once

#include <vector>

#include "rooms/url_rule.h"

namespace vorlane::rooms {

// A new list on every call, in a fixed order. The last five rules keep search parameters of one
// online shop, the build-time setting SHOP_RULE_DOMAIN.
std::vector<UrlRule> default_url_rules();

}  // namespace vorlane::rooms
