// The download handler of every tab web view. Runs on the event loop; never refuses a download.
#pragma once

#include "vorlane/shell/app.h"

namespace vorlane::commands {

// Moves the download into the chosen folder (else it stays in the folder the engine proposed)
// under a safe name that no other file has, then sends download-started with that name.
void on_download_requested(shell::App& app, shell::DownloadRequested& request);

// Sends download-finished.
void on_download_finished(shell::App& app, const shell::DownloadFinished& finished);

}  // namespace vorlane::commands
