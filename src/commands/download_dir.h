// DOWNLOAD_DIR, the chosen download folder, and its copy on disk, download_dir.txt in the
// application's configuration folder ($XDG_CONFIG_HOME/<identifier>/).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "vorlane/shell/result.h"

namespace vorlane::commands {

inline constexpr std::string_view DOWNLOAD_DIR_FILE = "download_dir.txt";

// Any thread; the lock is held only for the copy.
void store_download_dir(std::optional<std::string> folder);
std::optional<std::string> load_download_dir();

// $XDG_CONFIG_HOME/<identifier> (~/.config when the variable is unset or not absolute); nullopt
// without a usable home.
std::optional<std::filesystem::path> app_config_dir(std::string_view identifier);

// The folder a chosen text names: a leading "~/", or a lone "~", stands for the home folder
// ($HOME). Anything else must be an absolute path; the error says so.
shell::Result<std::string> absolute_download_dir(std::string_view folder);

// The folder that download_dir.txt names: its text trimmed of white space, nullopt when the file
// is missing, unreadable, not UTF-8 or blank.
std::optional<std::string> read_download_dir_file(const std::filesystem::path& config_dir);

// Writes the folder (no line end) through a temporary file renamed over the old one, or deletes
// the file for nullopt. Errors are ignored: the folder in memory is already in force.
void write_download_dir_file(const std::filesystem::path& config_dir,
                             const std::optional<std::string>& folder);

// Removes the temporary files that writes cut off before their rename left in config_dir.
void remove_download_dir_temporaries(const std::filesystem::path& config_dir);

}  // namespace vorlane::commands
