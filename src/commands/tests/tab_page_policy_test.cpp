// What a tab does with pages that keep asking, do not answer, or send what the engine cannot show,
// on the fake shell through the program's own tab views.
#include "commands/tab_page_policy.h"

#include "lib/tests/program_fixture.h"

namespace vorlane::commands {
namespace {

using shell::DialogAnswer;
using shell::ResponseAction;
using shell::ScriptDialog;
using namespace std::chrono_literals;

class TabPagePolicyTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
    value_of("tab_create", {{"tabId", "a"}, {"url", "https://a.example/"}});
    tab("a")->commit("https://a.example/");
  }
  std::vector<DialogAnswer> ask(const std::string& id, ScriptDialog kind, int times) {
    std::vector<DialogAnswer> answers;
    for (int i = 0; i < times; ++i) answers.push_back(tab(id)->ask_dialog(kind));
    return answers;
  }
};

struct DialogCase {
  const char* name;
  ScriptDialog kind;
  DialogAnswer later;  // the answer of a fourth and fifth dialog
};

class LaterDialogTest : public TabPagePolicyTest, public testing::WithParamInterface<DialogCase> {};

TEST_P(LaterDialogTest, AreAnsweredAtOnceAfterThreeShown) {
  const auto show = DialogAnswer::kShow, later = GetParam().later;
  EXPECT_EQ(ask("a", GetParam().kind, 5), (std::vector{show, show, show, later, later}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LaterDialogTest,
    testing::Values(
        DialogCase{"alert_is_closed", ScriptDialog::kAlert, DialogAnswer::kCancel},
        DialogCase{"confirm_says_no", ScriptDialog::kConfirm, DialogAnswer::kCancel},
        DialogCase{"prompt_gives_nothing", ScriptDialog::kPrompt, DialogAnswer::kCancel},
        DialogCase{"leaving_the_page_leaves", ScriptDialog::kBeforeUnload, DialogAnswer::kOk}),
    [](const auto& info) { return info.param.name; });

TEST_F(TabPagePolicyTest, EveryKindCountsTowardsOneCapForEachLoadOfEachTab) {
  const auto show = DialogAnswer::kShow, no = DialogAnswer::kCancel;
  EXPECT_EQ(ask("a", ScriptDialog::kAlert, 2), (std::vector{show, show}));
  EXPECT_EQ(ask("a", ScriptDialog::kConfirm, 2), (std::vector{show, no}));
  // Another tab's page has dialogs of its own.
  EXPECT_EQ(ask("initial", ScriptDialog::kConfirm, 1), (std::vector{show}));
  // The next page of the tab starts afresh, also when it is the same address again.
  tab("a")->commit("https://a.example/");
  EXPECT_EQ(ask("a", ScriptDialog::kPrompt, 4), (std::vector{show, show, show, no}));
}

struct ResponseCase {
  const char* name;
  shell::ResponseArrived response;
  ResponseAction action;
};

class ResponseTest : public TabPagePolicyTest, public testing::WithParamInterface<ResponseCase> {};

TEST_P(ResponseTest, IsSavedOnlyWhenItIsThePageAndTheEngineCannotShowIt) {
  EXPECT_EQ(tab("a")->respond(GetParam().response), GetParam().action);
}

INSTANTIATE_TEST_SUITE_P(
    Responses, ResponseTest,
    testing::Values(
        ResponseCase{"page_of_an_unshowable_type", {true, false, 200}, ResponseAction::kDownload},
        ResponseCase{"unshowable_error_page", {true, false, 404}, ResponseAction::kDownload},
        ResponseCase{"unshowable_other_scheme", {true, false, 0}, ResponseAction::kDownload},
        ResponseCase{"page_the_engine_shows", {true, true, 200}, ResponseAction::kEngineDecides},
        ResponseCase{
            "frame_of_an_unshowable_type", {false, false, 200}, ResponseAction::kEngineDecides},
        ResponseCase{"no_content", {true, false, 204}, ResponseAction::kEngineDecides},
        ResponseCase{"reset_content", {true, false, 205}, ResponseAction::kEngineDecides}),
    [](const auto& info) { return info.param.name; });

TEST_F(TabPagePolicyTest, ABusyPageIsEndedHalfASecondAfterItWasAskedAndWhatWaitedThenHappens) {
  auto a = tab("a");
  a->set_answering(false);
  value_of("browser_navigate", {{"url", "https://b.example/"}});
  value_of("browser_reload");
  a->let_time_pass(499ms);
  EXPECT_TRUE(a->navigations().empty());
  EXPECT_EQ(a->processes_ended(), 0);

  a->let_time_pass(1ms);
  EXPECT_EQ(a->processes_ended(), 1);
  EXPECT_EQ(a->navigations(), std::vector<std::string>{"https://b.example/"});
  EXPECT_EQ(a->reloads(), 1);

  // A page that was only slow takes what waited once it answers, and keeps its process.
  a->set_answering(false);
  value_of("browser_back");
  a->let_time_pass(300ms);
  a->set_answering(true);
  a->let_time_pass(1s);
  EXPECT_EQ(a->history_steps(), std::vector<std::string>{"back"});
  EXPECT_EQ(a->processes_ended(), 1);
}

}  // namespace
}  // namespace vorlane::commands
