// The events the native side sends to the user interface. Each builds its payload with the JSON
// writer (page text travels as data) and answers the shell's result, which callers drop.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rooms/room_info.h"
#include "vorlane/shell/app.h"

namespace vorlane::commands {

// Window `main` and the user interface's page in it; never a tab page.
shell::EventTarget main_window_target();

shell::Json tab_navigated_payload(std::string_view tab_id, std::string_view url);
shell::Json tab_loading_payload(std::string_view tab_id, bool loading);
shell::Json download_started_payload(std::string_view url,
                                     const std::optional<std::string>& filename);
shell::Json download_finished_payload(std::string_view url, const std::optional<std::string>& path,
                                      bool success);

shell::Status emit_room_changed(shell::App& app, const rooms::RoomInfo& info);
shell::Status emit_tab_navigated(shell::App& app, std::string_view tab_id, std::string_view url);
// Whether a tab is loading its page: from the start of a load until it has ended or stopped.
shell::Status emit_tab_loading(shell::App& app, std::string_view tab_id, bool loading);
shell::Status emit_tray_state(shell::App& app, bool open);
shell::Status emit_download_started(shell::App& app, std::string_view url,
                                    const std::optional<std::string>& filename);
shell::Status emit_download_finished(shell::App& app, std::string_view url,
                                     const std::optional<std::string>& path, bool success);
// Deep links carry sign-in tokens, so they too go to the user interface's view only.
shell::Status emit_deep_link(shell::App& app, std::string_view link);

}  // namespace vorlane::commands
