/*
 * Converts a RoomInfo to an ordered JSON object with three keys, turning an absent roomHash or
 * reason into null.
 */
#include "rooms/room_info.h"

#include "platform/url/url.h"

namespace vorlane::rooms {
namespace {

nlohmann::ordered_json text_or_null(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const RoomInfo& info) {
  // Resetting to an empty object first discards anything json held before.
  json = nlohmann::ordered_json::object();
  json["url"] = url::utf8_decode_lossy(info.url);
  json["roomHash"] = text_or_null(info.roomHash);
  json["reason"] = text_or_null(info.reason);
}

}  // namespace vorlane::rooms
