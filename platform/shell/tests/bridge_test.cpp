/*
 * Drives the command bridge through a fake app. page_invoke posts a request as the named window's
 * page would; the loop then runs until an answer with the same id appears, and page_messages lists
 * everything that page received, in order. The fixture's handler takes only echo and answers with
 * its arguments; other commands reach core handlers or come back refused.
 */
#include <gtest/gtest.h>

#include "test_context.h"
#include "vorlane/shell/fake.h"

namespace vorlane::shell {
namespace {

// On the local origin, so the origin rules let it through.
constexpr const char* kUi = "vorlane-app://localhost/index.html";

class BridgeTest : public testing::Test {
 protected:
  void SetUp() override {
    Builder builder;
    // Returning false leaves a command unhandled, which is answered Command … not found.
    builder.invoke_handler([this](App&, Request& request) {
      if (request.command != "echo") return false;
      handled_.push_back(request.command);
      request.reply.send(Json(request.args));
      return true;
    });
    app_ = std::make_unique<fake::FakeApp>(std::move(builder).take(), test_context());
    app_->add_window("main", {1280, 800}, 1.0);
  }

  Json call(const std::string& cmd, const Json& args = Json::object(),
            const std::string& uri = kUi) {
    // Fresh ids keep each call's answer apart from earlier ones.
    std::int64_t id = next_id_++;
    app_->page_invoke("main", uri, id, cmd, args);
    EXPECT_TRUE(app_->run_until([&] { return app_->answer("main", id).has_value(); }));
    // A missing answer gives null after the failed expectation.
    return app_->answer("main", id).value_or(Json());
  }

  std::unique_ptr<fake::FakeApp> app_;
  std::vector<std::string> handled_;
  std::int64_t next_id_ = 1;
};

TEST_F(BridgeTest, HoldsRequestsUntilStartThenAnswersInOrder) {
  app_->page_invoke("main", kUi, 1, "echo", {{"n", 1}});
  // Running the queued work delivers nothing, since requests stay held until start() releases
  // them.
  app_->run_pending();
  EXPECT_TRUE(app_->page_messages("main").empty());
  ASSERT_TRUE(app_->start().ok());
  ASSERT_TRUE(app_->run_until([&] { return app_->answer("main", 1).has_value(); }));
  EXPECT_EQ(app_->answer("main", 1), Json::parse(R"({"id":1,"ok":true,"value":{"n":1}})"));
}

TEST_F(BridgeTest, RefusesAndAnswersByRule) {
  ASSERT_TRUE(app_->start().ok());
  struct Case {
    const char* cmd;
    const char* uri;
    const char* error;
  };
  // Command lookup is case-sensitive. localhost.evil is not the local origin, because the text
  // after the origin must be empty or start with /. The dialog plugin is not granted, and a remote
  // page gets no plugin command.
  const Case cases[] = {
      {"nope", kUi, "Command nope not found"},
      {"Echo", kUi, "Command Echo not found"},
      {"echo", "https://example.com/", "Command echo not allowed by ACL"},
      {"echo", "vorlane-app://localhost.evil/", "Command echo not allowed by ACL"},
      {"plugin:dialog|message", kUi, "Command plugin:dialog|message not allowed by ACL"},
      {"plugin:window|minimize", "https://example.com/",
       "Command plugin:window|minimize not allowed by ACL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cmd);
    Json answer = call(c.cmd, Json::object(), c.uri);
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["error"], c.error);
  }
  // No refused call reaches the invoke handler.
  EXPECT_TRUE(handled_.empty());
}

TEST_F(BridgeTest, RefusesArgumentsWithAKeyGivenTwice) {
  ASSERT_TRUE(app_->start().ok());
  struct Case {
    const char* message;
    const char* error;  // null: handled
  };
  // A key repeated at any depth, even inside an array element, is refused, and the error names the
  // top-level argument and the repeated field. Equal keys in sibling objects are not duplicates,
  // since each object has its own key set.
  const Case cases[] = {
      {R"({"id":1,"cmd":"echo","args":{"rules":[{"kind":"a","domain":null,"domain":"x"}]}})",
       "invalid args `rules` for command `echo`: duplicate field `domain`"},
      {R"({"id":2,"cmd":"echo","args":{"url":"a","url":"b"}})",
       "invalid args `url` for command `echo`: duplicate field `url`"},
      {R"({"id":3,"cmd":"echo","args":{"rules":[{"kind":"a"},{"kind":"b"}]}})", nullptr},
  };
  std::int64_t id = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Raw text is posted so that the repeated keys reach the parser.
    app_->page_invoke_text("main", kUi, c.message);
    ASSERT_TRUE(app_->run_until([&] { return app_->answer("main", id).has_value(); }));
    Json answer = app_->answer("main", id++).value();
    EXPECT_EQ(answer["ok"], c.error == nullptr);
    if (c.error) {
      EXPECT_EQ(answer["error"], c.error);
    }
  }
  EXPECT_EQ(handled_.size(), 1u);
}

TEST_F(BridgeTest, IgnoresMessagesWithoutTheInvokeKey) {
  ASSERT_TRUE(app_->start().ok());
  // A message with the wrong key is dropped unanswered; waiting for 8 is enough, because 7 was
  // posted before it.
  app_->page_invoke_with_key("guessed", "main", kUi, 7, "echo", Json::object());
  app_->page_invoke("main", kUi, 8, "echo", Json::object());
  ASSERT_TRUE(app_->run_until([&] { return app_->answer("main", 8).has_value(); }));
  EXPECT_FALSE(app_->answer("main", 7).has_value());
  EXPECT_EQ(handled_.size(), 1u);
}

TEST_F(BridgeTest, ServesCoreWindowAndAppCommands) {
  ASSERT_TRUE(app_->start().ok());
  EXPECT_EQ(call("plugin:window|minimize")["value"], nullptr);
  EXPECT_EQ(call("plugin:window|close", {{"label", "main"}})["value"], nullptr);
  EXPECT_EQ(call("plugin:app|version")["value"], "0.6.2");
  // The fake window records the operations in call order.
  EXPECT_EQ(app_->fake_window("main")->operations(),
            (std::vector<std::string>{"minimize", "close"}));
}

TEST_F(BridgeTest, EventsReachOnlyListenersAndKeepOrderWithAnswers) {
  ASSERT_TRUE(app_->start().ok());
  // Sent before any listener exists, this event is not delivered.
  ASSERT_TRUE(app_->emit(EventTarget::labelled("main"), "tray-state", true).ok());
  Json id = call("plugin:event|listen", {{"event", "tray-state"}})["value"];
  ASSERT_TRUE(id.is_number_integer());
  // An event sent before an answer is delivered before it.
  ASSERT_TRUE(app_->emit(EventTarget::labelled("main"), "tray-state", false).ok());
  call("echo");
  ASSERT_TRUE(app_->emit(EventTarget::labelled("other"), "tray-state", true).ok());
  call("plugin:event|unlisten", {{"event", "tray-state"}, {"eventId", id}});
  ASSERT_TRUE(app_->emit(EventTarget::any(), "tray-state", true).ok());
  call("echo");
  std::vector<Json> events;
  std::vector<Json> order;
  for (const auto& m : app_->page_messages("main")) {
    order.push_back(m.contains("event") ? Json("event") : m["id"]);
    if (m.contains("event")) events.push_back(m);
  }
  EXPECT_EQ(events, (std::vector<Json>{Json::parse(R"({"event":"tray-state","payload":false})")}));
  // Answers 1 to 4 are listen, echo, unlisten and echo. Only the event sent while main was
  // listening arrives, between listen's answer and echo's; the one for other and the one after
  // unlisten are not delivered.
  EXPECT_EQ(order, (std::vector<Json>{1, "event", 2, 3, 4}));
}

TEST_F(BridgeTest, AnAnswerDoesNotReachTheNextPage) {
  Builder builder;
  std::optional<Request> held;
  builder.invoke_handler([&](App&, Request& request) {
    if (request.command == "slow") {
      held = std::move(request);
    } else {
      request.reply.send(Json("fresh"));
    }
    return true;
  });
  fake::FakeApp app(std::move(builder).take(), test_context());
  app.add_window("main", {800, 600}, 1.0);
  ASSERT_TRUE(app.start().ok());
  app.page_invoke("main", kUi, 1, "slow", Json::object());
  ASSERT_TRUE(app.run_until([&] { return held.has_value(); }));
  // The page is replaced while slow is still held, and the new page reuses id 1.
  app.page_replaced("main");
  app.page_invoke("main", kUi, 1, "quick", Json::object());
  ASSERT_TRUE(app.run_until([&] { return app.answer("main", 1).has_value(); }));
  // This reply belongs to the old page, so it is dropped rather than taken as the answer to the
  // new id 1.
  held->reply.send(Json("stale"));
  app.run_pending();
  std::vector<Json> answers;
  for (const auto& m : app.page_messages("main")) answers.push_back(m["value"]);
  EXPECT_EQ(answers, std::vector<Json>{"fresh"});
}

TEST_F(BridgeTest, ARequestDroppedUnansweredIsAnsweredWithAnError) {
  Builder builder;
  builder.invoke_handler([](App&, Request& request) {
    // The request is destroyed unanswered at the end of the handler, and the bridge answers it
    // with an error.
    Request dropped = std::move(request);
    return true;
  });
  fake::FakeApp app(std::move(builder).take(), test_context());
  app.add_window("main", {800, 600}, 1.0);
  ASSERT_TRUE(app.start().ok());
  app.page_invoke("main", kUi, 1, "anything", Json::object());
  ASSERT_TRUE(app.run_until([&] { return app.answer("main", 1).has_value(); }));
  EXPECT_EQ(app.answer("main", 1)->at("error"), "command ended without an answer");
}

}  // namespace
}  // namespace vorlane::shell
