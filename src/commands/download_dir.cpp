/*
 * Keeps the chosen download folder in one process-wide slot behind a reader-writer lock, and
 * mirrors it to a text file in the application's configuration folder. Commands store and load the
 * slot. The file is written through a mkstemp temporary that is renamed over the old file.
 * Temporaries left behind are swept by matching the names mkstemp produces. Paths are resolved
 * from HOME and XDG_CONFIG_HOME only.
 */
#include "commands/download_dir.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <shared_mutex>
#include <system_error>

#include "platform/url/url.h"
#include "rooms/white_space.h"

namespace vorlane::commands {

namespace {

// The template of the temporary file a write goes through.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

struct DownloadDir {
  std::shared_mutex lock;
  std::optional<std::string> folder;
};

// A function-local static is built on first use, with initialization the language makes
// thread-safe, and there is one instance for the process.
DownloadDir& download_dir() {
  static DownloadDir dir;
  return dir;
}

// Loops because write may accept fewer bytes than asked; any negative answer, including an
// interrupted call, gives up.
bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) return false;
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

void store_download_dir(std::optional<std::string> folder) {
  auto& dir = download_dir();
  std::unique_lock lock(dir.lock);
  // Swapping moves the old value into the parameter, which is destroyed only after the lock is
  // released.
  dir.folder.swap(folder);
}

std::optional<std::string> load_download_dir() {
  auto& dir = download_dir();
  std::shared_lock lock(dir.lock);
  return dir.folder;
}

shell::Result<std::string> absolute_download_dir(std::string_view folder) {
  if (folder.starts_with('/')) return std::string(folder);
  const char* home = std::getenv("HOME");
  // HOME counts only when it is absolute. For example, "~/Downloads" with HOME=/home/u gives
  // /home/u/Downloads, while "Downloads" or "~user/x" fail.
  bool home_known = home != nullptr && home[0] == '/';
  if (home_known && folder == "~") return std::string(home);
  if (home_known && folder.starts_with("~/")) {
    return (std::filesystem::path(home) / std::string(folder.substr(2))).string();
  }
  return shell::fail("download folder must be an absolute path or start with ~/: " +
                     std::string(folder));
}

std::optional<std::filesystem::path> app_config_dir(std::string_view identifier) {
  std::filesystem::path base;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    base = std::filesystem::path(home) / ".config";
  } else {
    return std::nullopt;
  }
  return base / std::string(identifier);
}

std::optional<std::string> read_download_dir_file(const std::filesystem::path& config_dir) {
  std::ifstream in(config_dir / DOWNLOAD_DIR_FILE, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reading stops at end of file, which sets only eof and fail; bad() catches a real read failure.
  if (in.bad() || !url::is_valid_utf8(text)) return std::nullopt;
  std::string_view trimmed = rooms::trim_white_space(text);
  if (trimmed.empty()) return std::nullopt;
  return std::string(trimmed);
}

void write_download_dir_file(const std::filesystem::path& config_dir,
                             const std::optional<std::string>& folder) {
  std::error_code error;
  std::filesystem::path file = config_dir / DOWNLOAD_DIR_FILE;
  if (!folder) {
    std::filesystem::remove(file, error);
    return;
  }
  std::filesystem::create_directories(config_dir, error);
  // A reader never sees a half-written file: the new text replaces the old one in one rename.
  std::string temp =
      (config_dir / (std::string(DOWNLOAD_DIR_FILE) + std::string(kTemporarySuffix))).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return;
  // fsync runs before rename so the renamed file holds the data; close's result counts as well.
  bool written = write_all(fd, *folder) && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  // On any failure the temporary is unlinked and the old file stays as it was.
  if (!written || ::rename(temp.c_str(), file.c_str()) != 0) ::unlink(temp.c_str());
}

void remove_download_dir_temporaries(const std::filesystem::path& config_dir) {
  std::string prefix = std::string(DOWNLOAD_DIR_FILE) + ".";
  std::error_code error;
  std::filesystem::directory_iterator entry(config_dir, error), end;
  for (; !error && entry != end; entry.increment(error)) {
    std::string name = entry->path().filename().string();
    // min keeps substr in range for names shorter than the prefix: "a" gives "". With prefix
    // "download_dir.txt.", drawn must be exactly 6 alphanumerics, the length of ".XXXXXX" less its
    // dot.
    std::string_view drawn = std::string_view(name).substr(std::min(prefix.size(), name.size()));
    // mkstemp draws letters and digits in place of the X's.
    if (name.starts_with(prefix) && drawn.size() == kTemporarySuffix.size() - 1 &&
        std::all_of(drawn.begin(), drawn.end(),
                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
      std::error_code ignored;
      std::filesystem::remove(entry->path(), ignored);
    }
  }
}

}  // namespace vorlane::commands
