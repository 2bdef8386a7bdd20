/*
 * Checks two things. The first is how safe_file_name cuts a proposed download path down to one
 * plain file name. The second is what the tab's download hooks do with a request. With no chosen
 * folder, the engine's proposed destination is kept. With a chosen folder, the file is moved there
 * under a name that avoids both files already on disk and names held by downloads still running,
 * and a finished download gives its name back. Each request sends a download-started event, and
 * each finish sends a download-finished event with the path or null.
 */
#include "commands/on_tab_download.h"

#include <fstream>

#include "commands/download_dir.h"
#include "commands/download_name.h"
#include "lib/tests/program_fixture.h"

namespace vorlane::commands {
namespace {

using shell::Json;

// name becomes the test's suffix, proposed is the path handed in, and safe is the file name
// expected back.
struct NameCase {
  const char* name;
  std::string proposed;
  std::string safe;
};

class SafeFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(SafeFileNameTest, KeepsOnePlainName) {
  EXPECT_EQ(safe_file_name(GetParam().proposed), GetParam().safe);
}

// Worked cases: "../../.bashrc" keeps only its last part and loses the leading dot, giving
// "bashrc". A name that is empty or only dots falls back to "download". A 304-character name is
// cut to 251 x's plus ".txt", 255 characters in all, so the extension survives.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeFileNameTest,
    testing::Values(NameCase{"plain", "/home/u/Downloads/report.pdf", "report.pdf"},
                    NameCase{"parent_steps", "/home/u/Downloads/../../.bashrc", "bashrc"},
                    NameCase{"ends_in_dot_dot", "/home/u/..", "download"},
                    NameCase{"root", "/", "download"},
                    NameCase{"hidden", "/d/...profile", "profile"},
                    NameCase{"control_characters",
                             std::string("/d/a\nb\x01"
                                         "c\0d",
                                         10),
                             "a_b_c_d"},
                    NameCase{"long", "/d/" + std::string(300, 'x') + ".txt",
                             std::string(251, 'x') + ".txt"}),
    [](const auto& info) { return info.param.name; });

class OnTabDownloadTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
    // Start-up events are drained so that each test sees only the events its own downloads cause.
    listen_all();
    take_events();
    std::filesystem::create_directories(temp_ / "chosen");
    std::filesystem::create_directories(temp_ / "proposed");
  }
  // The hook receives r and may rewrite r.destination; the returned copy carries that result for
  // the test to check.
  shell::DownloadRequested request(const std::string& name) {
    shell::DownloadRequested r{next_id_++, "https://files.example/" + name,
                               (temp_ / "proposed" / name).string()};
    tab("initial")->options().on_download_requested(r);
    return r;
  }
  void finish(const shell::DownloadRequested& r, std::optional<std::string> path, bool success) {
    tab("initial")->options().on_download_finished({r.id, r.url, std::move(path), success});
  }
  // Every request gets a fresh id, which a later finish uses to name the download it ends.
  std::uint64_t next_id_ = 1;
};

TEST_F(OnTabDownloadTest, NoFolderChosenKeepsTheProposedFolder) {
  auto r = request("a.txt");
  EXPECT_EQ(r.destination, (temp_ / "proposed" / "a.txt").string());
  EXPECT_EQ(take_events(),
            (std::vector<Json>{event("download-started", {{"url", "https://files.example/a.txt"},
                                                          {"filename", "a.txt"}})}));
}

TEST_F(OnTabDownloadTest, GoesIntoTheChosenFolderBesideFilesItLeavesAlone) {
  store_download_dir((temp_ / "chosen").string());
  // A file of the user's own takes the plain name before any download asks for it.
  std::ofstream(temp_ / "chosen" / "a.txt") << "mine";
  auto first = request("a.txt");
  auto second = request("a.txt");  // still running: the first one's name is taken too
  // The first download gets " (1)" because a.txt exists on disk. The second gets " (2)" because "
  // (1)" is held by the running first download, even though that file does not exist yet.
  EXPECT_EQ(first.destination, (temp_ / "chosen" / "a (1).txt").string());
  EXPECT_EQ(second.destination, (temp_ / "chosen" / "a (2).txt").string());
  auto events = take_events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["payload"]["filename"], "a (1).txt");
  EXPECT_EQ(events[1]["payload"]["filename"], "a (2).txt");
}

TEST_F(OnTabDownloadTest, ANameThatIsNotUnicodeIsMovedButNotNamed) {
  store_download_dir((temp_ / "chosen").string());
  auto r = request("\xff.bin");
  // The raw 0xff byte is kept in the path; only the event's filename becomes null, since that name
  // is not valid UTF-8.
  EXPECT_EQ(r.destination, (temp_ / "chosen" / "\xff.bin").string());
  EXPECT_EQ(take_events()[0]["payload"]["filename"], Json(nullptr));
}

// However a download ends, also without a saved file, its name is free again for the next one.
TEST_F(OnTabDownloadTest, AFinishedDownloadGivesItsNameBack) {
  store_download_dir((temp_ / "chosen").string());
  finish(request("a.txt"), std::nullopt, false);
  EXPECT_EQ(request("a.txt").destination, (temp_ / "chosen" / "a.txt").string());
}

TEST_F(OnTabDownloadTest, FinishedReportsThePathOrNull) {
  const auto& view_options = tab("initial")->options();
  // These ids were never requested here, yet each finish is still reported.
  view_options.on_download_finished({1, "https://files.example/a", "/d/a", true});
  view_options.on_download_finished({2, "https://files.example/b", std::nullopt, false});
  EXPECT_EQ(
      take_events(),
      (std::vector<Json>{
          event("download-finished",
                {{"url", "https://files.example/a"}, {"path", "/d/a"}, {"success", true}}),
          event("download-finished",
                {{"url", "https://files.example/b"}, {"path", nullptr}, {"success", false}})}));
}

}  // namespace
}  // namespace vorlane::commands
