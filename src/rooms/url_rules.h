// URL_RULES: the process-wide address rules that the user interface may set. Absent at start, and
// then every derivation uses the built-in rules; once set (an empty list too) it stays for the life
// of the process. Readers copy the whole list and release the lock at once.
#pragma once

#include <vector>

#include "rooms/url_rule.h"

namespace vorlane::rooms {

// Replaces the list whole. The old list is destroyed after the lock is released.
void replace_url_rules(std::vector<UrlRule> rules);

// A copy of the list that was last set, or a fresh built-in list while none was.
std::vector<UrlRule> copy_url_rules();

}  // namespace vorlane::rooms
