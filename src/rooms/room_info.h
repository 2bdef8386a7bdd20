// The room decision for one page address.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vorlane::rooms {

// Exactly one of roomHash and reason is present.
struct RoomInfo {
  std::string url;                      // the address exactly as it was passed in
  std::optional<std::string> roomHash;  // 64 lower-case hexadecimal digits
  std::optional<std::string> reason;    // "unsupported-scheme" or "not-a-web-page"

  friend bool operator==(const RoomInfo&, const RoomInfo&) = default;
};

// {"url": ..., "roomHash": ... or null, "reason": ... or null}, keys in this order. Bytes of `url`
// that are not valid UTF-8 become U+FFFD, so the object can always be dumped.
void to_json(nlohmann::ordered_json& json, const RoomInfo& info);

}  // namespace vorlane::rooms
