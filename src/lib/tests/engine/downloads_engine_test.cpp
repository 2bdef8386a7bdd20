// Downloads from a tab into the chosen folder, and the folder across a restart.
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

    const std::string report = server.url("/report");
    d.value_of("browser_navigate", {{"url", report}});
    EXPECT_EQ(d.next_named("download-started"),
              (Json{{"url", report}, {"filename", "report (1).txt"}}));
    EXPECT_EQ(
        d.next_named("download-finished"),
        (Json{{"url", report}, {"path", (folder / "report (1).txt").string()}, {"success", true}}));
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

TEST(DownloadsEngineTest, WithoutAChosenFolderAHostileNameStaysInTheEnginesFolder) {
  WebServer server(page);
  const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  const std::filesystem::path engine_folder = downloads != nullptr ? downloads : g_get_home_dir();
  // No folder chosen, in memory or on disk (an earlier test of this process chose one).
  commands::store_download_dir(std::nullopt);
  std::filesystem::remove(*commands::app_config_dir("app.vorlane.enginetest.desktop") /
                          commands::DOWNLOAD_DIR_FILE);
  const std::string start = server.url("/start");
  ProgramOptions options;
  options.initial_tab_url = start;
  auto status = run_program(std::move(options), [&](Driver& d) {
    ASSERT_TRUE(d.wait_loaded(start));
    d.value_of("browser_navigate", {{"url", server.url("/hostile")}});
    Json finished = d.next_named("download-finished");
    EXPECT_EQ(finished["success"], true);
    EXPECT_EQ(std::filesystem::path(finished["path"].get<std::string>()).parent_path(),
              engine_folder);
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
