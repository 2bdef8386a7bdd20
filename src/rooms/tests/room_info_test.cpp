/*
 * Checks the JSON form of RoomInfo: all three keys are always written, in the order url, roomHash,
 * reason, with null for an absent value. Bytes that are not valid UTF-8 in url are replaced.
 */
#include "rooms/room_info.h"

#include <gtest/gtest.h>

namespace vorlane::rooms {
namespace {

TEST(RoomInfoJson, AllThreeKeysInOrder) {
  const nlohmann::ordered_json with_room = RoomInfo{"https://shop.test/", "ab", std::nullopt};
  EXPECT_EQ(with_room.dump(), R"({"url":"https://shop.test/","roomHash":"ab","reason":null})");
  const nlohmann::ordered_json without =
      RoomInfo{"about:blank", std::nullopt, "unsupported-scheme"};
  EXPECT_EQ(without.dump(),
            R"({"url":"about:blank","roomHash":null,"reason":"unsupported-scheme"})");
}

TEST(RoomInfoJson, InvalidUtf8InTheAddressIsReplaced) {
  // The 0xFF byte is not valid UTF-8. The quote that follows it checks that escaping still applies
  // after the replacement.
  const nlohmann::ordered_json json = RoomInfo{"http://a/\xFF\"", std::nullopt, "not-a-web-page"};
  EXPECT_EQ(json.dump(),
            "{\"url\":\"http://a/\xEF\xBF\xBD\\\"\",\"roomHash\":null,"
            "\"reason\":\"not-a-web-page\"}");
}

}  // namespace
}  // namespace vorlane::rooms
