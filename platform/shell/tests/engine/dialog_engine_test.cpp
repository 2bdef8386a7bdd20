// The folder picker as the interface calls it, answered through the test setting in place of a
// person.
#include <cstdlib>

#include "engine_harness.h"

namespace vorlane::shell::engine_test {
namespace {

// The page asks for one folder as soon as it loads and hands the outcome to the `report` command:
// the picked value, or the rejection text prefixed with `error: `.
constexpr std::string_view kPage = R"(<!doctype html><script src="/page.js"></script>)";
constexpr std::string_view kPageScript = R"JS(
window.__VORLANE__.invoke('plugin:dialog|open', { directory: true, multiple: false, title: 'Pick' })
  .then((v) => window.__VORLANE__.invoke('report', { value: v }),
        (e) => window.__VORLANE__.invoke('report', { value: 'error: ' + e }));
)JS";

// Sets the picker's test answer, runs the whole application until the report closes the main
// window, and returns what the page reported; the setting is removed afterwards so it cannot reach
// later tests.
Json pick_with_answer(const char* answer) {
  setenv("VORLANE_TEST_PICKER_ANSWER", answer, 1);
  Fixture fixture;
  fixture.add("/index.html", "text/html", kPage);
  fixture.add("/page.js", "text/javascript", kPageScript);
  Json reported;
  Builder builder;
  builder.plugin(webkit::dialog_service());
  builder.invoke_handler([&](App& app, Request& request) {
    if (request.command != "report") return false;
    reported = request.args["value"];
    request.reply.send(Json(nullptr));
    (void)app.window("main")->close();
    return true;
  });
  EXPECT_EQ(run_app(std::move(builder), fixture.context("default-src 'self'")), 0);
  unsetenv("VORLANE_TEST_PICKER_ANSWER");
  return reported;
}

TEST(DialogEngineTest, AnswersTheChosenFolderOrNull) {
  EXPECT_EQ(pick_with_answer("/tmp/chosen folder"), "/tmp/chosen folder");
  // An empty answer stands for a cancelled picker, which the page receives as null.
  EXPECT_EQ(pick_with_answer(""), nullptr);
}

}  // namespace
}  // namespace vorlane::shell::engine_test
