/*
 * Derives the room of an address and checks the properties that room_check.h promises, returning a
 * text for the first one broken. It calls room_for_url twice, once on the bare address and once
 * padded with white space, compares the two results, then writes the RoomInfo as ordered JSON.
 */
#include "fuzz/room_check.h"

#include <algorithm>

#include "rooms/room_for_url.h"

namespace vorlane::fuzz {
namespace {

// True only for exactly 64 characters, each a digit or a lower-case a to f; any upper-case
// hexadecimal digit fails.
bool is_room_hash(std::string_view hash) {
  return hash.size() == 64 && std::all_of(hash.begin(), hash.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

std::optional<std::string> check_room_for_url(std::string_view address) {
  const rooms::RoomInfo info = rooms::room_for_url(address);
  if (info.url != address) return "room url differs from the address";
  if (info.roomHash.has_value() == info.reason.has_value()) {
    return "room has both or neither of roomHash and reason";
  }
  if (info.roomHash && !is_room_hash(*info.roomHash)) return "bad room hash " + *info.roomHash;
  if (info.reason && *info.reason != "unsupported-scheme" && *info.reason != "not-a-web-page") {
    return "unknown reason " + *info.reason;
  }
  const rooms::RoomInfo padded = rooms::room_for_url(" \t" + std::string(address) + "\n ");
  if (padded.roomHash != info.roomHash || padded.reason != info.reason) {
    return "white space around the address changes its room";
  }
  const nlohmann::ordered_json json = info;
  if (json.dump().empty()) return "room JSON is empty";
  return std::nullopt;
}

}  // namespace vorlane::fuzz
