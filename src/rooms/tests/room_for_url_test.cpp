/*
 * Tests room_for_url: fixed hashes for known addresses, that the returned url is exactly the text
 * passed in while the hash comes from its canonical form, which differences between addresses
 * still land in the same room, and which inputs give a reason instead of a hash.
 */
#include "rooms/room_for_url.h"

#include <gtest/gtest.h>

namespace vorlane::rooms {
namespace {

TEST(RoomForUrl, PublishedRoomHashes) {
  struct Row {
    const char* address;
    const char* hash;
  };
  const Row rows[] = {
      {"https://www.shop.test", "bc49431c99b430b109127bed364965265cccdfa50363a137594df568433980b3"},
      {"HTTP://News.TEST:8080//a//b/?utm_source=x&b=2&a=1#top",
       "b939b17896e02c1511a995a13a4939ae39bc647128f7b382527cb325a22c8034"},
  };
  for (const Row& row : rows) {
    // The hashes are fixed values, so any change to canonicalization or to the built-in rules that
    // alters the canonical text of these addresses breaks this test.
    EXPECT_EQ(room_for_url(row.address), (RoomInfo{row.address, row.hash, std::nullopt}));
  }
}

TEST(RoomForUrl, KeepsTheAddressAsPassedIn) {
  const std::string padded = "\t https://www.shop.test \xC2\xA0\n";
  const RoomInfo info = room_for_url(padded);
  EXPECT_EQ(info.url, padded);
  EXPECT_EQ(info.roomHash, room_for_url("https://shop.test/").roomHash);
}

TEST(RoomForUrl, SameRoomOnlyForTheSameCanonicalAddress) {
  // value() throws when an address yields a reason instead of a hash, which fails the test.
  const auto hash = [](const char* address) { return room_for_url(address).roomHash.value(); };
  // User info and fragment do not affect the room.
  EXPECT_EQ(hash("https://a:b@shop.test/x#one"), hash("https://shop.test/x#two"));
  // A port equal to the scheme's default is dropped, while the port 8443 below keeps its own room.
  EXPECT_EQ(hash("https://shop.test:443/x"), hash("https://shop.test/x"));
  EXPECT_NE(hash("http://shop.test/x"), hash("https://shop.test/x"));
  // A trailing dot on the host is kept, so it names a different room.
  EXPECT_NE(hash("https://shop.test./x"), hash("https://shop.test/x"));
  EXPECT_NE(hash("https://shop.test:8443/x"), hash("https://shop.test/x"));
}

TEST(RoomForUrl, ReasonInsteadOfRoom) {
  struct Row {
    std::string address;
    const char* reason;
  };
  const Row rows[] = {
      {"about:blank", "unsupported-scheme"},
      {"mailto:someone@shop.test", "unsupported-scheme"},
      {"", "not-a-web-page"},
      {"http://", "not-a-web-page"},
      {std::string("\xFF\0https://shop.test/", 19), "not-a-web-page"},
  };
  for (const Row& row : rows) {
    // Even without a room, url echoes the input unchanged.
    EXPECT_EQ(room_for_url(row.address), (RoomInfo{row.address, std::nullopt, row.reason}));
  }
}

}  // namespace
}  // namespace vorlane::rooms
