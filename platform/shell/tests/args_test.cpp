/*
 * Checks check_args against five typed rules: a good argument object gives no error; otherwise the
 * message names the first failing key and what was found there.
 */
#include "vorlane/shell/args.h"

#include <gtest/gtest.h>

namespace vorlane::shell {
namespace {

// The rules are checked in this order; kStringOrNull lets path be absent or null.
constexpr ArgRule kRules[] = {{"tabId", ArgType::kString},
                              {"open", ArgType::kBool},
                              {"path", ArgType::kStringOrNull},
                              {"rules", ArgType::kArray},
                              {"height", ArgType::kNumber}};

// error is null when the arguments pass.
struct ArgsCase {
  const char* name;
  const char* args;
  std::optional<std::string> error;
};

class ArgsTest : public testing::TestWithParam<ArgsCase> {};

// An error reads invalid args `key` for command `cmd`: followed by the reason, as in the cases
// below.
TEST_P(ArgsTest, ReportsTheFirstBadKey) {
  const auto& c = GetParam();
  EXPECT_EQ(check_args("cmd", Json::parse(c.args), kRules), c.error);
}

// missing_key also lacks height but reports tabId, the earlier rule. Each reason names the value
// found and the type expected: an integer shows as integer `3`, a wanted number as f64, an object
// as map and an array as sequence. Keys without a rule are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArgsTest,
    testing::Values(
        ArgsCase{"all_present", R"({"tabId":"a","open":true,"path":"/x","rules":[],"height":1.5})",
                 std::nullopt},
        ArgsCase{"optional_missing", R"({"tabId":"a","open":false,"rules":[],"height":0})",
                 std::nullopt},
        ArgsCase{"optional_null",
                 R"({"tabId":"a","open":false,"path":null,"rules":[],"height":-2})", std::nullopt},
        ArgsCase{"extra_keys_ignored", R"({"x":1,"tabId":"a","open":true,"rules":[],"height":7})",
                 std::nullopt},
        ArgsCase{"missing_key", R"({"open":true,"rules":[]})",
                 "invalid args `tabId` for command `cmd`: command cmd missing required key tabId"},
        ArgsCase{"string_for_bool", R"({"tabId":"a","open":"true","rules":[]})",
                 "invalid args `open` for command `cmd`: invalid type: string \"true\", expected "
                 "a boolean"},
        ArgsCase{"null_for_string", R"({"tabId":null,"open":true,"rules":[]})",
                 "invalid args `tabId` for command `cmd`: invalid type: null, expected a string"},
        ArgsCase{"number_for_optional", R"({"tabId":"a","open":true,"path":3,"rules":[]})",
                 "invalid args `path` for command `cmd`: invalid type: integer `3`, expected a "
                 "string"},
        ArgsCase{"string_for_number", R"({"tabId":"a","open":true,"rules":[],"height":"12"})",
                 "invalid args `height` for command `cmd`: invalid type: string \"12\", expected "
                 "f64"},
        ArgsCase{"object_for_array", R"({"tabId":"a","open":true,"rules":{}})",
                 "invalid args `rules` for command `cmd`: invalid type: map, expected a "
                 "sequence"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vorlane::shell
