// The room of a page address: the SHA-256 of its canonical form under the current address rules.
#pragma once

#include <string_view>

#include "rooms/room_info.h"

namespace vorlane::rooms {

// Safe on untrusted input from any thread: never throws, changes nothing, and costs time linear in
// the address length. Reads the process-wide rules once (see url_rules.h).
RoomInfo room_for_url(std::string_view address) noexcept;

}  // namespace vorlane::rooms
