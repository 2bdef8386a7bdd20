/*
 * Builds the JSON payloads of the native-to-interface events and sends each one to the main
 * window's labelled target through App::emit. The payload builders are separate functions, so
 * their shape can be built without an App. Every emit function returns the shell's status
 * unchanged.
 */
#include "commands/native_events.h"

#include "state/layout_tabs.h"

namespace vorlane::commands {

namespace {

// An absent text becomes JSON null rather than an empty string, so the interface can tell missing
// from empty.
shell::Json text_or_null(const std::optional<std::string>& text) {
  return text ? shell::Json(*text) : shell::Json(nullptr);
}

}  // namespace

shell::EventTarget main_window_target() {
  // The target is built on every call, with MAIN_WINDOW copied into a string for the label.
  return shell::EventTarget::labelled(std::string(MAIN_WINDOW));
}

shell::Json tab_navigated_payload(std::string_view tab_id, std::string_view url) {
  shell::Json payload = shell::Json::object();
  payload["tab_id"] = tab_id;
  payload["url"] = url;
  return payload;
}

shell::Json tab_loading_payload(std::string_view tab_id, bool loading) {
  shell::Json payload = shell::Json::object();
  payload["tab_id"] = tab_id;
  payload["loading"] = loading;
  return payload;
}

shell::Json download_started_payload(std::string_view url,
                                     const std::optional<std::string>& filename) {
  shell::Json payload = shell::Json::object();
  payload["url"] = url;
  // The filename is null when the caller has no name, as when on_tab_download finds the name is
  // not UTF-8.
  payload["filename"] = text_or_null(filename);
  return payload;
}

shell::Json download_finished_payload(std::string_view url, const std::optional<std::string>& path,
                                      bool success) {
  shell::Json payload = shell::Json::object();
  payload["url"] = url;
  payload["path"] = text_or_null(path);
  payload["success"] = success;
  return payload;
}

shell::Status emit_room_changed(shell::App& app, const rooms::RoomInfo& info) {
  // RoomInfo goes through its own JSON conversion, and the event's payload is the whole room.
  return app.emit(main_window_target(), "room-changed", shell::Json(info));
}

shell::Status emit_tab_navigated(shell::App& app, std::string_view tab_id, std::string_view url) {
  return app.emit(main_window_target(), "tab-navigated", tab_navigated_payload(tab_id, url));
}

shell::Status emit_tab_loading(shell::App& app, std::string_view tab_id, bool loading) {
  return app.emit(main_window_target(), "tab-loading", tab_loading_payload(tab_id, loading));
}

shell::Status emit_tray_state(shell::App& app, bool open) {
  // The payload is a plain boolean, not an object like the tab events.
  return app.emit(main_window_target(), "tray-state", shell::Json(open));
}

shell::Status emit_download_started(shell::App& app, std::string_view url,
                                    const std::optional<std::string>& filename) {
  return app.emit(main_window_target(), "download-started",
                  download_started_payload(url, filename));
}

shell::Status emit_download_finished(shell::App& app, std::string_view url,
                                     const std::optional<std::string>& path, bool success) {
  return app.emit(main_window_target(), "download-finished",
                  download_finished_payload(url, path, success));
}

shell::Status emit_deep_link(shell::App& app, std::string_view link) {
  // The link travels as a JSON string, so any characters in it arrive as data.
  return app.emit(main_window_target(), "deep-link", shell::Json(link));
}

}  // namespace vorlane::commands
