/*
 * Tests the download folder commands through a running program. set_download_dir trims the text,
 * expands "~", refuses relative folders and writes download_dir.txt in the configuration folder,
 * while get_download_dir answers from memory. At start the file is read back. The fixture points
 * HOME at a folder under the test's temporary directory so that "~" expands to a known place, and
 * it restores the saved HOME afterwards.
 */
#include "commands/download_commands.h"

#include <fstream>
#include <iterator>

#include "lib/tests/program_fixture.h"

namespace vorlane::commands {
namespace {

using shell::Json;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes the parent folders first, so that tests can plant files before start() has made the
// configuration folder.
void write_file(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class DownloadCommandsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (const char* home = std::getenv("HOME")) saved_home_ = home;
    setenv("HOME", home().c_str(), 1);
  }
  void TearDown() override {
    if (saved_home_) setenv("HOME", saved_home_->c_str(), 1);
    ProgramTest::TearDown();
  }
  std::filesystem::path file() const { return config_dir() / "download_dir.txt"; }
  std::filesystem::path home() const { return temp_ / "home"; }

 private:
  std::optional<std::string> saved_home_;
};

TEST_F(DownloadCommandsTest, StoresTheTrimmedFolderAndItsFileAndClearsBoth) {
  start();
  EXPECT_EQ(value_of("get_download_dir"), Json(nullptr));
  // The input "  /srv/my downloads \n" is stored as "/srv/my downloads". The inner space is kept,
  // and the file holds no trailing newline.
  EXPECT_EQ(value_of("set_download_dir", {{"path", "  /srv/my downloads \n"}}), Json(nullptr));
  EXPECT_EQ(value_of("get_download_dir"), Json("/srv/my downloads"));
  EXPECT_EQ(read_file(file()), "/srv/my downloads");
  // Written through a temporary file that is renamed, so only the file itself is left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(config_dir()), {}), 1);

  // A blank path clears the folder and removes the file. Null and a missing key are both accepted
  // and answer null.
  EXPECT_EQ(value_of("set_download_dir", {{"path", " \t "}}), Json(nullptr));
  EXPECT_EQ(value_of("get_download_dir"), Json(nullptr));
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_EQ(value_of("set_download_dir", {{"path", nullptr}}), Json(nullptr));
  EXPECT_EQ(value_of("set_download_dir", Json::object()), Json(nullptr));
  // A number fails the dispatcher's type check, so the body never runs.
  EXPECT_EQ(error_of("set_download_dir", {{"path", 5}}),
            "invalid args `path` for command `set_download_dir`: invalid type: integer `5`, "
            "expected a string");
}

struct FolderCase {
  const char* name;
  std::string given;
  std::string chosen;  // under the home folder when it starts with "~"; empty: refused
};

class SetDownloadDirTest : public DownloadCommandsTest,
                           public testing::WithParamInterface<FolderCase> {};

// A relative folder would leave every download without a place: it is refused and changes
// nothing, while "~/" stands for the home folder.
TEST_P(SetDownloadDirTest, TakesAbsoluteFoldersAndTheHomeFolder) {
  start();
  // A folder is stored first, so a refused case can show that both memory and the file still hold
  // it.
  value_of("set_download_dir", {{"path", "/data/before"}});
  const auto& c = GetParam();
  if (c.chosen.empty()) {
    EXPECT_EQ(error_of("set_download_dir", {{"path", c.given}}),
              "download folder must be an absolute path or start with ~/: " + c.given);
    EXPECT_EQ(value_of("get_download_dir"), Json("/data/before"));
    EXPECT_EQ(read_file(file()), "/data/before");
    return;
  }
  // For example, " ~/Downloads/x " is trimmed and its "~" is replaced by home(), giving
  // <temp>/home/Downloads/x. A lone "~" gives home() itself, while "~root/dl" is refused.
  std::string expected =
      c.chosen.starts_with('~') ? home().string() + c.chosen.substr(1) : c.chosen;
  EXPECT_EQ(value_of("set_download_dir", {{"path", c.given}}), Json(nullptr));
  EXPECT_EQ(value_of("get_download_dir"), Json(expected));
  EXPECT_EQ(read_file(file()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetDownloadDirTest,
    testing::Values(FolderCase{"absolute", "/srv/dl", "/srv/dl"},
                    FolderCase{"under_home", " ~/Downloads/x ", "~/Downloads/x"},
                    FolderCase{"home", "~", "~"}, FolderCase{"relative", "Downloads", ""},
                    FolderCase{"dot", "./dl", ""}, FolderCase{"other_user", "~root/dl", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(DownloadCommandsTest, AnUnwritableFolderStillChangesTheFolderInMemory) {
  // A plain file where the configuration folder should be makes the write fail. The command still
  // answers null, and the folder in memory changes.
  write_file(temp_ / "config", "not a folder");  // the configuration folder cannot be made
  start();
  EXPECT_EQ(value_of("set_download_dir", {{"path", "/srv/dl"}}), Json(nullptr));
  EXPECT_EQ(value_of("get_download_dir"), Json("/srv/dl"));
}

struct FileCase {
  const char* name;
  std::string content;
  Json folder;
};

class DownloadDirAtStartTest : public DownloadCommandsTest,
                               public testing::WithParamInterface<FileCase> {};

TEST_P(DownloadDirAtStartTest, ChoosesTheFolderTheFileNames) {
  // The file is trimmed when it is read at start. Relative, blank, empty or non-UTF-8 content
  // yields no folder.
  write_file(file(), GetParam().content);
  start();
  EXPECT_EQ(value_of("get_download_dir"), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadDirAtStartTest,
    testing::Values(FileCase{"written_by_hand", "  /data/dl\n", Json("/data/dl")},
                    FileCase{"relative_ignored", "Downloads", Json(nullptr)},
                    FileCase{"as_written", "/data/a b", Json("/data/a b")},
                    FileCase{"blank", " \n\t", Json(nullptr)}, FileCase{"empty", "", Json(nullptr)},
                    FileCase{"not_utf8", "/data/\xff", Json(nullptr)}),
    [](const auto& info) { return info.param.name; });

TEST_F(DownloadCommandsTest, AStoredFolderUnderHomeIsTheHomeFolders) {
  // A stored "~/dl" is expanded when it is loaded, using HOME as set by the fixture.
  write_file(file(), "~/dl");
  start();
  EXPECT_EQ(value_of("get_download_dir"), Json((home() / "dl").string()));
}

// A write cut off between its temporary file and the rename leaves the temporary file behind.
TEST_F(DownloadCommandsTest, TemporaryFilesOfAnInterruptedWriteAreRemovedAtStart) {
  write_file(file(), "/data/dl");
  // A suffix shaped like a generated temporary name is removed, while "my-old" stays, so cleanup
  // does not take every file that shares the prefix.
  write_file(config_dir() / "download_dir.txt.a1B2c3", "/data/half");
  write_file(config_dir() / "download_dir.txt.my-old", "kept");
  start();
  EXPECT_FALSE(std::filesystem::exists(config_dir() / "download_dir.txt.a1B2c3"));
  EXPECT_TRUE(std::filesystem::exists(config_dir() / "download_dir.txt.my-old"));
  EXPECT_EQ(value_of("get_download_dir"), Json("/data/dl"));
}

TEST_F(DownloadCommandsTest, NoFileChoosesNoFolder) {
  start();
  EXPECT_EQ(value_of("get_download_dir"), Json(nullptr));
}

TEST_F(DownloadCommandsTest, TheFolderSurvivesARestart) {
  start();
  value_of("set_download_dir", {{"path", "/data/kept"}});
  store_download_dir(std::nullopt);  // a new process starts with none in memory
  start();
  // Memory was cleared before the second start, so this answer can come only from the file.
  EXPECT_EQ(value_of("get_download_dir"), Json("/data/kept"));
}

}  // namespace
}  // namespace vorlane::commands
