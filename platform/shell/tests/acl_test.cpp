/*
 * Checks Acl::check over cases of command, origin and window: an allowed case gets no refusal, and
 * every other case gets the same "not allowed by ACL" text.
 */
#include "vorlane/shell/acl.h"

#include <gtest/gtest.h>

namespace vorlane::shell {
namespace {

// One grant: two plugin commands, for window main only.
const Acl kAcl(Grant{"main", {"plugin:window|minimize", "plugin:event|listen"}});

struct AclCase {
  const char* name;
  const char* command;
  Origin origin;
  const char* window;
  bool allowed;
};

class AclTest : public testing::TestWithParam<AclCase> {};

TEST_P(AclTest, DecidesByGrantOriginAndWindow) {
  const auto& c = GetParam();
  auto refusal = kAcl.check(c.command, c.origin, c.window);
  if (c.allowed) {
    EXPECT_EQ(refusal, std::nullopt);
  } else {
    EXPECT_EQ(refusal, "Command " + std::string(c.command) + " not allowed by ACL");
  }
}

// Own commands such as tab_create pass from the local origin and fail from a remote one. A remote
// page is refused even a granted plugin command. A capitalised Plugin: prefix is allowed locally,
// and a grant matches the whole command name, not a prefix of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AclTest,
    testing::Values(
        AclCase{"granted_plugin", "plugin:window|minimize", Origin::kLocal, "main", true},
        AclCase{"ungranted_plugin", "plugin:dialog|message", Origin::kLocal, "main", false},
        AclCase{"other_window", "plugin:window|minimize", Origin::kLocal, "other", false},
        AclCase{"remote_plugin", "plugin:event|listen", Origin::kRemote, "main", false},
        AclCase{"own_command_local", "tab_create", Origin::kLocal, "main", true},
        AclCase{"own_command_remote", "tab_create", Origin::kRemote, "main", false},
        AclCase{"prefix_case", "Plugin:window|minimize", Origin::kLocal, "main", true},
        AclCase{"grant_is_exact", "plugin:window|minimize2", Origin::kLocal, "main", false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vorlane::shell
