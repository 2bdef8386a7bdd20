#include "commands/on_tab_download.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <system_error>

#include "commands/download_dir.h"
#include "commands/download_name.h"
#include "commands/native_events.h"
#include "platform/url/url.h"

namespace vorlane::commands {

namespace {

// The destination of each download still running, so that two at once never pick the same name;
// a download gives its name back when it finishes, however it ends. Touched on the event loop
// only.
std::map<std::uint64_t, std::string>& destinations_in_use() {
  static std::map<std::uint64_t, std::string> in_use;
  return in_use;
}

bool taken(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status: a dangling link still occupies the name; a name that cannot be looked at
  // counts as taken.
  auto status = std::filesystem::symlink_status(path, error);
  if (status.type() != std::filesystem::file_type::not_found) return true;
  const auto& in_use = destinations_in_use();
  return std::any_of(in_use.begin(), in_use.end(),
                     [&](const auto& entry) { return entry.second == path.string(); });
}

std::optional<std::string> unicode_or_null(std::string text) {
  if (!url::is_valid_utf8(text)) return std::nullopt;
  return text;
}

}  // namespace

void on_download_requested(shell::App& app, shell::DownloadRequested& request) {
  std::string name = safe_file_name(request.destination);
  auto chosen = load_download_dir();
  std::filesystem::path folder = chosen ? std::filesystem::path(*chosen)
                                        : std::filesystem::path(request.destination).parent_path();
  std::filesystem::path destination = unused_destination(folder, name, taken);
  request.destination = destination.string();
  destinations_in_use()[request.id] = request.destination;
  (void)emit_download_started(app, request.url, unicode_or_null(destination.filename().string()));
}

void on_download_finished(shell::App& app, const shell::DownloadFinished& finished) {
  destinations_in_use().erase(finished.id);
  std::optional<std::string> path;
  if (finished.path) path = unicode_or_null(*finished.path);
  (void)emit_download_finished(app, finished.url, path, finished.success);
}

}  // namespace vorlane::commands
