/*
 * Serves `plugin:dialog|open` by showing GTK's native file or folder chooser, modal over the
 * requesting view's window when there is one. The request's reply travels with the chooser in a
 * heap-allocated PendingPick, handed to the `response` signal and taken back by on_response, which
 * answers the chosen path, a list of paths, or null. When the test setting is present the chooser
 * is skipped and its value answered directly.
 */
#include <cstdlib>

#include "vorlane/shell/args.h"
#include "webkit_app.h"

namespace vorlane::shell::webkit {

namespace {

// Tests answer the folder picker through this setting instead of a person: its value is the chosen
// path, or empty for a cancelled picker.
constexpr const char* kTestAnswer = "VORLANE_TEST_PICKER_ANSWER";

struct PendingPick {
  GtkFileChooserNative* chooser;
  Reply reply;
  bool multiple;
};

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  // Takes back ownership of the pick released in handle, so it is freed once this handler returns.
  std::unique_ptr<PendingPick> pick(static_cast<PendingPick*>(data));
  // Unanswered after a failure, the reply answers with an error when `pick` is destroyed.
  guarded([&] {
    Json answer(nullptr);
    if (response == GTK_RESPONSE_ACCEPT) {
      GSList* files = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
      Json paths = Json::array();
      for (GSList* f = files; f != nullptr; f = f->next) {
        paths.push_back(static_cast<const char*>(f->data));
      }
      g_slist_free_full(files, g_free);
      // With `multiple` the whole list is answered, even if empty; otherwise the first path, or
      // null when none came back; any response other than accept stays null.
      if (pick->multiple) {
        answer = std::move(paths);
      } else if (!paths.empty()) {
        answer = paths[0];
      }
    }
    pick->reply.send(std::move(answer));
  });
  // Drops the reference from gtk_file_chooser_native_new.
  g_object_unref(pick->chooser);
}

// plugin:dialog — the native folder and file picker.
class DialogService : public Plugin {
 public:
  std::string_view name() const override { return "dialog"; }

  void handle(std::string_view command, Request request) override {
    if (command != "open") {
      request.reply.send(fail("Command " + request.command + " not found"));
      return;
    }
    static constexpr ArgRule kOptions[] = {{"title", ArgType::kStringOrNull}};
    if (auto error = check_args(request.command, request.args, kOptions)) {
      request.reply.send(fail(*error));
      return;
    }
    bool directory = request.args.value("directory", false);
    bool multiple = request.args.value("multiple", false);
    // Checked after the arguments are validated, so a test still sees argument errors; an empty
    // value answers null as a cancelled picker would.
    if (const char* answer = std::getenv(kTestAnswer)) {
      request.reply.send(*answer == '\0' ? Json(nullptr) : Json(answer));
      return;
    }
    auto title = arg_string_or_null(request.args, "title");
    GtkWindow* parent = nullptr;
    if (auto* view = dynamic_cast<WebKitView*>(request.webview.get())) {
      if (view->window() != nullptr) parent = view->window()->gtk_window();
    }
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
        title ? title->c_str() : nullptr, parent,
        directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN, nullptr,
        nullptr);
    gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(chooser), multiple);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
    auto pick =
        std::make_unique<PendingPick>(PendingPick{chooser, std::move(request.reply), multiple});
    g_signal_connect(chooser, "response", G_CALLBACK(on_response), pick.release());
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
  }
};

}  // namespace

std::unique_ptr<Plugin> dialog_service() {
  return std::make_unique<DialogService>();
}

}  // namespace vorlane::shell::webkit
