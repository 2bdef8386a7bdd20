/*
 * Checks parse_accelerator against a table. CommandOrControl, CmdOrCtrl and ctrl all set control.
 * A single letter comes back lowercased, while Tab and F5 keep their case. Text with no key, two
 * keys, an empty part or nothing at all yields no accelerator.
 */
#include "accelerator.h"

#include <gtest/gtest.h>

namespace vorlane::shell {
namespace {

TEST(AcceleratorTest, ReadsModifiersAndOneKey) {
  struct Case {
    const char* text;
    std::optional<Accelerator> expected;
  };
  const Case cases[] = {
      {"CommandOrControl+T", Accelerator{.control = true, .key = "t"}},
      {"CommandOrControl+Shift+Tab", Accelerator{.control = true, .shift = true, .key = "Tab"}},
      {"CmdOrCtrl+9", Accelerator{.control = true, .key = "9"}},
      {"ctrl+alt+F5", Accelerator{.control = true, .alt = true, .key = "F5"}},
      {"Super+w", Accelerator{.super = true, .key = "w"}},
      {"Q", Accelerator{.key = "q"}},
      {"CommandOrControl", std::nullopt},
      {"CommandOrControl+T+W", std::nullopt},
      {"CommandOrControl+", std::nullopt},
      {"+T", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_accelerator(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace vorlane::shell
