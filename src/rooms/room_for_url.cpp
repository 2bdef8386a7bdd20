#include "rooms/room_for_url.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "rooms/canonical_url.h"
#include "rooms/sha256_hex.h"
#include "rooms/url_rules.h"

namespace vorlane::rooms {

RoomInfo room_for_url(std::string_view address) noexcept {
  RoomInfo info;
  info.url = address;
  try {
    // Reused by the derivations of each thread, so that most allocate nothing but their result.
    thread_local DerivationBuffers buffers;
    const std::shared_ptr<const UrlRuleSet> rules = current_url_rules();
    if (const std::optional<NoRoom> reason = canonical_url(address, *rules, buffers)) {
      info.reason = reason_text(*reason);
    } else if (auto hash = sha256_hex(buffers.canonical)) {
      info.roomHash = std::move(*hash);
    } else {
      // Without a digest there is no room to name.
      info.reason = reason_text(NoRoom::kNotAWebPage);
    }
    buffers.release_if_large();
  } catch (const std::exception&) {
    // Only memory exhaustion gets here (the reason text needs no allocation); the page then has
    // no room rather than a wrong one.
    info.reason = reason_text(NoRoom::kNotAWebPage);
  }
  return info;
}

}  // namespace vorlane::rooms
