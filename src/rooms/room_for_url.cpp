#include "rooms/room_for_url.h"

#include <exception>
#include <utility>
#include <variant>
#include <vector>

#include "rooms/canonical_url.h"
#include "rooms/sha256_hex.h"
#include "rooms/url_rules.h"

namespace vorlane::rooms {

RoomInfo room_for_url(std::string_view address) noexcept {
  RoomInfo info;
  info.url = address;
  try {
    const std::vector<UrlRule> rules = copy_url_rules();
    const CanonicalUrl canonical = canonical_url(address, rules);
    if (const NoRoom* reason = std::get_if<NoRoom>(&canonical)) {
      info.reason = reason_text(*reason);
    } else if (auto hash = sha256_hex(std::get<std::string>(canonical))) {
      info.roomHash = std::move(*hash);
    } else {
      // Without a digest there is no room to name.
      info.reason = reason_text(NoRoom::kNotAWebPage);
    }
  } catch (const std::exception&) {
    // Only memory exhaustion gets here (the reason text needs no allocation); the page then has
    // no room rather than a wrong one.
    info.reason = reason_text(NoRoom::kNotAWebPage);
  }
  return info;
}

}  // namespace vorlane::rooms
