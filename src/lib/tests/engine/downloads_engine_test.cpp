// Downloads from a tab into the chosen folder, and the folder across a restart.
#include <chrono>
#include <fstream>
#include <iterator>

#include "commands/download_dir.h"
#include "program_harness.h"

namespace vorlane::engine_test {
namespace {

WebServer::Response page(std::string_view path) {
  auto attachment = [](std::string name) {
    auto r = WebServer::Response::html("payload");
    r.content_type = "application/octet-stream";
    r.headers = {{"Content-Disposition", "attachment; filename=\"" + name + "\""}};
    return r;
  };
  if (path == "/report") return attachment("report.txt");
  // Types the engine cannot show, without a Content-Disposition.
  if (path == "/data.bin" || path == "/archive.zip") {
    auto r = WebServer::Response::html(std::string(path.substr(1)) + " bytes");
    r.content_type = path == "/data.bin" ? "application/octet-stream" : "application/zip";
    return r;
  }
  if (path == "/nothing") {
    WebServer::Response r;
    r.status = 204;
    r.content_type = "application/octet-stream";
    return r;
  }
  if (path == "/hostile") return attachment("../../.profile");
  if (path == "/cut") {
    auto r = attachment("cut.bin");
    r.body = std::string(64 * 1024, 'x');
    r.abort = true;
    return r;
  }
  return WebServer::Response::html("<!doctype html><p>page");
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path home() {
  return std::getenv("HOME");
}

// A wait that ends when what is awaited would never come.
constexpr std::chrono::seconds kNever{30};

// The events up to and with the next download-finished (none when it never comes).
std::vector<Json> events_until_finished(Driver& d) {
  std::vector<Json> taken;
  for (;;) {
    auto fresh = d.take_events(1, kNever);
    if (fresh.empty()) return {};
    taken.push_back(fresh[0]);
    if (fresh[0]["event"] == "download-finished") return taken;
  }
}

// What a test that starts with no folder chosen, in memory or on disk, starts from (an earlier
// test of this process chose one).
void forget_the_chosen_folder() {
  commands::store_download_dir(std::nullopt);
  std::filesystem::remove(*commands::app_config_dir("app.vorlane.enginetest.desktop") /
                          commands::DOWNLOAD_DIR_FILE);
}

TEST(DownloadsEngineTest, LandInTheChosenFolderBesideFilesTheyLeaveAlone) {
  WebServer server(page);
  const std::filesystem::path folder = home() / "chosen";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "report.txt") << "mine";
  const std::string start = server.url("/start");
  ProgramOptions options;
  options.initial_tab_url = start;
  auto status = run_program(std::move(options), [&](Driver& d) {
    // A navigation sent before the first tab's own load has begun can be lost by the engine.
    ASSERT_TRUE(d.wait_loaded(start));
    d.value_of("set_download_dir", {{"path", folder.string()}});

    // Nothing but the download is reported: its address is not the tab's page.
    d.take_events(d.events_so_far());
    const std::string report = server.url("/report");
    d.value_of("browser_navigate", {{"url", report}});
    EXPECT_EQ(events_until_finished(d),
              (std::vector<Json>{{{"event", "download-started"},
                                  {"payload", {{"url", report}, {"filename", "report (1).txt"}}}},
                                 {{"event", "download-finished"},
                                  {"payload",
                                   {{"url", report},
                                    {"path", (folder / "report (1).txt").string()},
                                    {"success", true}}}}}));
    EXPECT_EQ(d.value_of("browser_current_url"), start);
    EXPECT_EQ(read_file(folder / "report (1).txt"), "payload");
    EXPECT_EQ(read_file(folder / "report.txt"), "mine");

    // A name that tries to leave the folder stays in it.
    d.value_of("browser_navigate", {{"url", server.url("/hostile")}});
    Json started = d.next_named("download-started");
    Json finished = d.next_named("download-finished");
    EXPECT_EQ(finished["success"], true);
    auto saved = std::filesystem::path(finished["path"].get<std::string>());
    EXPECT_EQ(saved.parent_path(), folder);
    EXPECT_EQ(saved.filename().string(), started["filename"]);
    EXPECT_NE(saved.filename().string().front(), '.');

    // A download whose connection breaks reports failure.
    const std::string cut = server.url("/cut");
    d.value_of("browser_navigate", {{"url", cut}});
    EXPECT_EQ(d.next_named("download-started")["url"], cut);
    Json broken = d.next_named("download-finished");
    EXPECT_EQ(broken["url"], cut);
    EXPECT_EQ(broken["success"], false);
  });
  EXPECT_EQ(status, 0);
}

// Without a chosen folder files go to the user's Downloads folder (made when missing), the folder
// the interface names, not to the home folder.
TEST(DownloadsEngineTest, WithoutAChosenFolderFilesGoToTheDownloadsFolder) {
  WebServer server(page);
  const std::filesystem::path downloads = home() / "Downloads";
  ASSERT_FALSE(std::filesystem::exists(downloads));
  forget_the_chosen_folder();
  const std::string start = server.url("/start");
  ProgramOptions options;
  options.initial_tab_url = start;
  auto status = run_program(std::move(options), [&](Driver& d) {
    ASSERT_TRUE(d.wait_loaded(start));
    d.value_of("browser_navigate", {{"url", server.url("/hostile")}});
    Json finished = d.next_named("download-finished", kNever);
    EXPECT_EQ(finished["success"], true);
    EXPECT_EQ(std::filesystem::path(finished["path"].get<std::string>()).parent_path(), downloads);
  });
  EXPECT_EQ(status, 0);
}

// A link to a file of a type the engine cannot show is saved as an attachment is, and the tab
// goes on reporting the page it shows: the file's address never becomes the tab's.
TEST(DownloadsEngineTest, ResponsesTheEngineCannotShowAreSavedAndTheTabKeepsItsPage) {
  WebServer server(page);
  const std::filesystem::path folder = home() / "typed";
  std::filesystem::create_directories(folder);
  const std::string start = server.url("/start");
  ProgramOptions options;
  options.initial_tab_url = start;
  auto status = run_program(std::move(options), [&](Driver& d) {
    ASSERT_TRUE(d.wait_loaded(start));
    d.take_events(d.events_so_far());
    d.value_of("set_download_dir", {{"path", folder.string()}});
    for (std::string name : {"data.bin", "archive.zip"}) {
      const std::string file = server.url("/" + name);
      d.value_of("browser_navigate", {{"url", file}});
      auto events = events_until_finished(d);
      ASSERT_EQ(events.size(), 2u) << name << ": " << Json(events).dump();
      EXPECT_EQ(events[0], (Json{{"event", "download-started"},
                                 {"payload", {{"url", file}, {"filename", name}}}}));
      EXPECT_EQ(events[1],
                (Json{{"event", "download-finished"},
                      {"payload",
                       {{"url", file}, {"path", (folder / name).string()}, {"success", true}}}}));
      EXPECT_EQ(read_file(folder / name), name + " bytes");
      EXPECT_EQ(d.value_of("browser_current_url"), start);
    }
    // A "No Content" answer is no file: the tab stays, and the next page is the next event.
    d.value_of("browser_navigate", {{"url", server.url("/nothing")}});
    const std::string after = server.url("/after");
    d.value_of("browser_navigate", {{"url", after}});
    EXPECT_EQ(d.take_events(1, kNever),
              (std::vector<Json>{{{"event", "tab-navigated"},
                                  {"payload", {{"tab_id", "initial"}, {"url", after}}}}}));
  });
  EXPECT_EQ(status, 0);
}

// A relative folder would leave downloads waiting for a place for ever: it is refused, and one
// under "~/" is the home folder's.
TEST(DownloadsEngineTest, ARelativeFolderIsRefusedAndOneUnderHomeIsUsed) {
  WebServer server(page);
  std::filesystem::create_directories(home() / "picked");
  const std::string start = server.url("/start");
  ProgramOptions options;
  options.initial_tab_url = start;
  auto status = run_program(std::move(options), [&](Driver& d) {
    ASSERT_TRUE(d.wait_loaded(start));
    Json refused = d.call("set_download_dir", {{"path", "Downloads"}});
    EXPECT_EQ(refused["ok"], false);
    EXPECT_EQ(refused["error"],
              "download folder must be an absolute path or start with ~/: Downloads");
    d.value_of("set_download_dir", {{"path", "~/picked"}});
    EXPECT_EQ(d.value_of("get_download_dir"), (home() / "picked").string());
    d.value_of("browser_navigate", {{"url", server.url("/data.bin")}});
    Json finished = d.next_named("download-finished", kNever);
    EXPECT_EQ(finished["path"], (home() / "picked" / "data.bin").string());
    EXPECT_EQ(finished["success"], true);
  });
  EXPECT_EQ(status, 0);
}

// A relative folder written into download_dir.txt by hand is ignored at start; downloads still
// finish, in the Downloads folder.
TEST(DownloadsEngineTest, AnUnusableStoredFolderIsIgnoredAndDownloadsStillFinish) {
  WebServer server(page);
  forget_the_chosen_folder();
  auto config = *commands::app_config_dir("app.vorlane.enginetest.desktop");
  std::filesystem::create_directories(config);
  std::ofstream(config / commands::DOWNLOAD_DIR_FILE) << "Downloads";
  const std::string start = server.url("/start");
  ProgramOptions options;
  options.initial_tab_url = start;
  auto status = run_program(std::move(options), [&](Driver& d) {
    ASSERT_TRUE(d.wait_loaded(start));
    EXPECT_EQ(d.value_of("get_download_dir"), nullptr);
    const std::string file = server.url("/archive.zip");
    d.value_of("browser_navigate", {{"url", file}});
    Json finished = d.next_named("download-finished", kNever);
    EXPECT_EQ(finished["url"], file);
    EXPECT_EQ(finished["success"], true);
    EXPECT_EQ(std::filesystem::path(finished["path"].get<std::string>()).parent_path(),
              home() / "Downloads");
  });
  EXPECT_EQ(status, 0);
}

TEST(DownloadsEngineTest, TheChosenFolderSurvivesARestart) {
  WebServer server(page);
  const std::string folder = (home() / "kept folder").string();
  ProgramOptions first;
  first.initial_tab_url = server.url("/start");
  EXPECT_EQ(run_program(std::move(first),
                        [&](Driver& d) {
                          d.value_of("set_download_dir", {{"path", folder}});
                        }),
            0);
  commands::store_download_dir(std::nullopt);  // what a new process starts with
  ProgramOptions second;
  second.initial_tab_url = server.url("/start");
  EXPECT_EQ(run_program(std::move(second),
                        [&](Driver& d) { EXPECT_EQ(d.value_of("get_download_dir"), folder); }),
            0);
}

}  // namespace
}  // namespace vorlane::engine_test
