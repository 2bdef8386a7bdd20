/*
 * Checks how deep links are taken from command lines. It covers the helpers find_start_link,
 * take_arguments and handover_arguments on fixed argument lists. Through a started program
 * fixture, it also checks how the start link is handed out and how a second launch forwards its
 * links as deep-link events.
 */
#include "lib/deep_links.h"

#include <cstring>

#include "lib/tests/program_fixture.h"

namespace vorlane {
namespace {

using shell::Json;

struct StartLinkCase {
  const char* name;
  std::vector<std::string> arguments;
  std::optional<std::string> link;
};

class FindStartLinkTest : public testing::TestWithParam<StartLinkCase> {};

TEST_P(FindStartLinkTest, TakesTheFirstArgumentWithThePrefix) {
  EXPECT_EQ(find_start_link(GetParam().arguments), GetParam().link);
}

// A link must begin with the exact lower-case prefix, slashes included. The first such argument
// that is valid UTF-8 wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindStartLinkTest,
    testing::Values(StartLinkCase{"none", {"/usr/bin/vorlane"}, std::nullopt},
                    StartLinkCase{"bare_prefix", {"/usr/bin/vorlane", "vorlane://"}, "vorlane://"},
                    StartLinkCase{"first_of_two",
                                  {"vorlane", "--x", "vorlane://a#t=1", "vorlane://b"},
                                  "vorlane://a#t=1"},
                    StartLinkCase{"without_slashes", {"vorlane", "vorlane:auth"}, std::nullopt},
                    StartLinkCase{"capitals", {"vorlane", "VORLANE://auth"}, std::nullopt},
                    // Bytes that are not UTF-8 could only be passed on replaced.
                    StartLinkCase{"not_utf8_skipped",
                                  {"vorlane", "vorlane://auth#t=\xff", "vorlane://next"},
                                  "vorlane://next"},
                    StartLinkCase{
                        "only_not_utf8", {"vorlane", "vorlane://\xc0\xaf"}, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(TakeArgumentsTest, CopiesTheArgumentsAndBlanksTheLinksInPlace) {
  char program[] = "vorlane";
  char link[] = "vorlane://auth#access_token=secret";
  char flag[] = "--automation";
  char* argv[] = {program, link, flag, nullptr};
  EXPECT_EQ(
      take_arguments(3, argv),
      (std::vector<std::string>{"vorlane", "vorlane://auth#access_token=secret", "--automation"}));
  // sizeof link counts the terminator, so this compares every byte of the link's text with zero:
  // the argument is blanked in argv, not just shortened.
  EXPECT_EQ(std::string_view(link, sizeof link - 1), std::string(sizeof link - 1, '\0'));
  EXPECT_STREQ(flag, "--automation");
}

// The program path is kept, and so is a link that is valid UTF-8 with a non-ASCII character.
TEST(HandoverArgumentsTest, LeavesOutWhatIsNotUtf8) {
  EXPECT_EQ(handover_arguments({"/usr/bin/vorlane", "vorlane://a#t=\xff", "vorlane://b\u00e9"}),
            (std::vector<std::string>{"/usr/bin/vorlane", "vorlane://b\u00e9"}));
}

class DeepLinkProgramTest : public testing_support::ProgramTest {};

TEST_F(DeepLinkProgramTest, TheStartLinkIsHandedOutOnce) {
  start({testing_support::kStartPage, "vorlane://auth#type=recovery"});
  EXPECT_EQ(value_of("take_pending_deep_link"), Json("vorlane://auth#type=recovery"));
  // A second take returns null, because the link is cleared when it is handed out.
  EXPECT_EQ(value_of("take_pending_deep_link"), Json(nullptr));
}

TEST_F(DeepLinkProgramTest, WithoutAStartLinkThereIsNone) {
  start();
  EXPECT_EQ(value_of("take_pending_deep_link"), Json(nullptr));
}

TEST_F(DeepLinkProgramTest, ASecondLaunchRaisesTheWindowAndSendsEachLinkInOrder) {
  start({testing_support::kStartPage, "vorlane://start"});
  listen("deep-link");
  // Taking the start link first lets the later null check show that a second launch sends its
  // links as events and stores none.
  value_of("take_pending_deep_link");
  on_second_instance(
      *app_, {"/usr/bin/vorlane", "vorlane://a", "--flag", "vorlane:b", "vorlane://c"}, "/home/u");
  EXPECT_EQ(take_events(), (std::vector<Json>{event("deep-link", "vorlane://a"),
                                              event("deep-link", "vorlane://c")}));
  EXPECT_EQ(app_->fake_window("main")->operations(), std::vector<std::string>{"set_focus"});
  EXPECT_EQ(value_of("take_pending_deep_link"), Json(nullptr));
}

TEST_F(DeepLinkProgramTest, ASecondLaunchWithoutALinkOnlyRaisesTheWindow) {
  start();
  listen("deep-link");
  on_second_instance(*app_, {"/usr/bin/vorlane"}, "/");
  EXPECT_TRUE(take_events().empty());
  EXPECT_EQ(app_->fake_window("main")->operations(), std::vector<std::string>{"set_focus"});
}

}  // namespace
}  // namespace vorlane
