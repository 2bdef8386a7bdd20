// UTS #46 mapping changes made after Unicode 15.0 (in Unicode 16.0), for ICU releases that
// predate them (Debian 12 ships ICU 72). Internal to platform/url/.
#pragma once

#include <string>
#include <string_view>

namespace vorlane::url::detail {

// Returns `domain` (valid UTF-8) with the newer mappings applied ahead of ICU's: the code points
// that became mapped get their new mapping and those that became ignored are removed. Appends to
// `out` and returns true when anything changed; returns false and leaves `out` alone otherwise.
bool apply_idna_mapping_updates(std::string_view domain, std::string& out);

}  // namespace vorlane::url::detail
