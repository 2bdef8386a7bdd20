#include "commands/download_commands.h"

#include <fstream>
#include <iterator>

#include "lib/tests/program_fixture.h"

namespace vorlane::commands {
namespace {

using shell::Json;

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class DownloadCommandsTest : public testing_support::ProgramTest {
 protected:
  std::filesystem::path file() const { return config_dir() / "download_dir.txt"; }
};

TEST_F(DownloadCommandsTest, StoresTheTrimmedFolderAndItsFileAndClearsBoth) {
  start();
  EXPECT_EQ(value_of("get_download_dir"), Json(nullptr));
  EXPECT_EQ(value_of("set_download_dir", {{"path", "  /srv/my downloads \n"}}), Json(nullptr));
  EXPECT_EQ(value_of("get_download_dir"), Json("/srv/my downloads"));
  EXPECT_EQ(read_file(file()), "/srv/my downloads");
  // Written through a temporary file that is renamed, so only the file itself is left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(config_dir()), {}), 1);

  EXPECT_EQ(value_of("set_download_dir", {{"path", " \t "}}), Json(nullptr));
  EXPECT_EQ(value_of("get_download_dir"), Json(nullptr));
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_EQ(value_of("set_download_dir", {{"path", nullptr}}), Json(nullptr));
  EXPECT_EQ(value_of("set_download_dir", Json::object()), Json(nullptr));
  EXPECT_EQ(error_of("set_download_dir", {{"path", 5}}),
            "invalid args `path` for command `set_download_dir`: invalid type: integer `5`, "
            "expected a string");
}

TEST_F(DownloadCommandsTest, AnUnwritableFolderStillChangesTheFolderInMemory) {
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
  write_file(file(), GetParam().content);
  start();
  EXPECT_EQ(value_of("get_download_dir"), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadDirAtStartTest,
    testing::Values(FileCase{"written_by_hand", "  /data/dl\n", Json("/data/dl")},
                    FileCase{"as_written", "/data/a b", Json("/data/a b")},
                    FileCase{"blank", " \n\t", Json(nullptr)}, FileCase{"empty", "", Json(nullptr)},
                    FileCase{"not_utf8", "/data/\xff", Json(nullptr)}),
    [](const auto& info) { return info.param.name; });

TEST_F(DownloadCommandsTest, NoFileChoosesNoFolder) {
  start();
  EXPECT_EQ(value_of("get_download_dir"), Json(nullptr));
}

TEST_F(DownloadCommandsTest, TheFolderSurvivesARestart) {
  start();
  value_of("set_download_dir", {{"path", "/data/kept"}});
  store_download_dir(std::nullopt);  // a new process starts with none in memory
  start();
  EXPECT_EQ(value_of("get_download_dir"), Json("/data/kept"));
}

}  // namespace
}  // namespace vorlane::commands
