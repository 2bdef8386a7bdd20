// URL_RULES: the process-wide address rules that the user interface may set. Absent at start, and
// then every derivation uses the built-in rules; once set (an empty list too) it stays for the life
// of the process. The list is held as a shared read-only set that a change replaces whole: readers
// take a reference to it under the lock and use it after releasing the lock.
#pragma once

#include <memory>
#include <vector>

#include "rooms/url_rule.h"
#include "rooms/url_rule_set.h"

namespace vorlane::rooms {

// Replaces the list whole. The set is built before the lock is taken, and the old one is released
// after the lock is; a derivation that took the old set finishes with it.
void replace_url_rules(std::vector<UrlRule> rules);

// The set that was last set, or the built-in set while none was.
std::shared_ptr<const UrlRuleSet> current_url_rules();

}  // namespace vorlane::rooms
