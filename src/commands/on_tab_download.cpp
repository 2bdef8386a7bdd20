#include "commands/on_tab_download.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "commands/download_dir.h"
#include "commands/download_name.h"
#include "commands/native_events.h"
#include "platform/url/url.h"

namespace vorlane::commands {

namespace {

// Destinations of downloads still running, so that two at once never pick the same name. Touched
// on the event loop only.
std::set<std::string>& destinations_in_use() {
  static std::set<std::string> in_use;
  return in_use;
}

bool taken(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status: a dangling link still occupies the name; a name that cannot be looked at
  // counts as taken.
  auto status = std::filesystem::symlink_status(path, error);
  return status.type() != std::filesystem::file_type::not_found ||
         destinations_in_use().contains(path.string());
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
  destinations_in_use().insert(request.destination);
  (void)emit_download_started(app, request.url, unicode_or_null(destination.filename().string()));
}

void on_download_finished(shell::App& app, const shell::DownloadFinished& finished) {
  if (finished.path) destinations_in_use().erase(*finished.path);
  std::optional<std::string> path;
  if (finished.path) path = unicode_or_null(*finished.path);
  (void)emit_download_finished(app, finished.url, path, finished.success);
}

}  // namespace vorlane::commands
