/*
 * Tests the room commands. get_current_room answers with room_for_url of the active tab's current
 * address and sends no event. resync_room first sends a room-changed event and then answers with
 * the same payload. Both commands fail without sending anything when there is no active tab, or
 * when the active tab's view is gone.
 */
#include "commands/room_commands.h"

#include "lib/tests/program_fixture.h"
#include "rooms/room_for_url.h"

namespace vorlane::commands {
namespace {

using shell::Json;
using testing_support::kStartPage;

class RoomCommandsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
    listen("room-changed");
  }
};

TEST_F(RoomCommandsTest, CurrentRoomAnswersWithoutAnEvent) {
  EXPECT_EQ(value_of("get_current_room"), Json(rooms::room_for_url(kStartPage)));
  EXPECT_TRUE(take_events().empty());
}

TEST_F(RoomCommandsTest, ResyncReportsTheRoomBeforeItAnswers) {
  auto id = send("resync_room");
  auto answer = answer_of(id);
  ASSERT_TRUE(answer.ok());
  Json room(rooms::room_for_url(kStartPage));
  EXPECT_EQ(answer.value(), room);
  // page_messages holds the raw messages sent to the main view, in the order they were sent.
  auto messages = app_->page_messages("main");
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[messages.size() - 2]["payload"], room);  // the event, then the answer
  EXPECT_EQ(messages.back()["id"], id);
}

TEST_F(RoomCommandsTest, APageWithoutARoomStillHasEveryKey) {
  ASSERT_TRUE(tab("initial")->navigate("about:blank").ok());
  EXPECT_EQ(value_of("resync_room").dump(),
            R"({"url":"about:blank","roomHash":null,"reason":"unsupported-scheme"})");
  EXPECT_EQ(take_events().size(), 1u);
}

TEST_F(RoomCommandsTest, TheAddressIsTakenAsTheParserWritesIt) {
  ASSERT_TRUE(tab("initial")->navigate("HTTPS://Example.COM").ok());
  // Scheme and host come back in lowercase, with a trailing slash for the empty path.
  EXPECT_EQ(value_of("get_current_room")["url"], "https://example.com/");
}

TEST_F(RoomCommandsTest, WithoutAnActiveTabNothingIsReported) {
  // Closing through the command removes the tab from the state, so no tab is active any more.
  value_of("tab_close", {{"tabId", "initial"}});
  take_events();
  EXPECT_EQ(error_of("get_current_room"), "no active tab");
  EXPECT_EQ(error_of("resync_room"), "no active tab");
  EXPECT_TRUE(take_events().empty());
}

TEST_F(RoomCommandsTest, AMissingActiveViewIsNamedByItsTabId) {
  // Only the view is closed here, so the state still names initial as active and the error names
  // it.
  ASSERT_TRUE(tab("initial")->close().ok());
  EXPECT_EQ(error_of("resync_room"), "active tab webview not found: initial");
  EXPECT_TRUE(take_events().empty());
}

}  // namespace
}  // namespace vorlane::commands
