// Where a download is saved: one plain file name, in the chosen folder, never over another file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vorlane::commands {

// The last component of a proposed path as one plain name: no "/", no NUL or other control
// character, no leading dots, at most 255 bytes; "download" when nothing is left.
std::string safe_file_name(std::string_view proposed_path);

// `folder`/`name`, or the first free of "stem (1).ext", "stem (2).ext", ... up to 9999 (then
// `folder`/`name` again); `taken` says whether a candidate is in use.
std::filesystem::path unused_destination(
    const std::filesystem::path& folder, const std::string& name,
    const std::function<bool(const std::filesystem::path&)>& taken);

}  // namespace vorlane::commands
