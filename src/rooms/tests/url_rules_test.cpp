#include "rooms/url_rules.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "rooms/default_url_rules.h"
#include "rooms/room_for_url.h"
#include "rooms/sha256_hex.h"

namespace vorlane::rooms {
namespace {

constexpr const char* kAddress = "https://news.test/a?utm_source=x&b=1";

std::string hash_of(const char* canonical) {
  return sha256_hex(canonical).value();
}

// The tests of this file run in order: the list is absent only until the first one sets it.
TEST(UrlRules, BuiltInUntilSetThenTheSetListEvenWhenEmpty) {
  EXPECT_EQ(current_url_rules(), built_in_url_rules());
  EXPECT_EQ(room_for_url(kAddress).roomHash, hash_of("https://news.test/a?b=1"));

  replace_url_rules({});
  EXPECT_TRUE(current_url_rules()->rules().empty());
  EXPECT_EQ(room_for_url(kAddress).roomHash, hash_of("https://news.test/a?b=1&utm_source=x"));

  const std::vector<UrlRule> own = {{"b", std::nullopt, false, MatchType::Exact, RuleScope::Query}};
  replace_url_rules(own);
  EXPECT_EQ(current_url_rules()->rules(), own);
  EXPECT_EQ(room_for_url(kAddress).roomHash, hash_of("https://news.test/a?utm_source=x"));
}

// Each derivation sees one whole list: the old one or the new one, never a mix.
TEST(UrlRules, DerivationsWhileTheListIsReplaced) {
  const std::string stripped = hash_of("https://news.test/a?b=1");
  const std::string unstripped = hash_of("https://news.test/a?b=1&utm_source=x");
  replace_url_rules({});
  std::atomic<bool> stop = false;
  std::atomic<int> bad = 0;
  std::atomic<int> derivations = 0;
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] {
      while (!stop) {
        const RoomInfo info = room_for_url(kAddress);
        if (info.roomHash != stripped && info.roomHash != unstripped) ++bad;
        ++derivations;
      }
    });
  }
  // Keep writing until the readers have demonstrably run alongside the writer.
  for (int round = 0; round < 2000 || derivations < 2000; ++round) {
    replace_url_rules(round % 2 == 0 ? std::vector<UrlRule>{} : default_url_rules());
  }
  stop = true;
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(bad, 0);
}

}  // namespace
}  // namespace vorlane::rooms
