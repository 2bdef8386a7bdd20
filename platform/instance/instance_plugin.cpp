#include "vorlane/instance/instance_plugin.h"

#include <glib-unix.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "vorlane/instance/single_instance.h"
#include "vorlane/shell/guarded.h"

namespace vorlane::instance {

namespace {

class SingleInstancePlugin : public shell::Plugin {
 public:
  SingleInstancePlugin(std::vector<std::string> arguments, SecondInstanceHandler handler)
      : arguments_(std::move(arguments)), handler_(std::move(handler)) {}
  ~SingleInstancePlugin() override {
    if (watch_ != 0) g_source_remove(watch_);
  }

  std::string_view name() const override { return "single-instance"; }

  shell::Status init(shell::App& app) override {
    auto dir = runtime_dir(app.context().identifier);
    if (!dir) return dir.error();
    auto acquired = SingleInstance::acquire(dir.value());
    if (!acquired) return acquired.error();
    if (!acquired.value()) hand_over_and_exit(dir.value());
    lock_ = std::move(acquired.value());
    app_ = &app;
    watch_ = g_unix_fd_add(lock_->listen_fd(), G_IO_IN, on_readable, this);
    return shell::ok();
  }

  void handle(std::string_view command, shell::Request request) override {
    request.reply.send(
        shell::fail("Command plugin:single-instance|" + std::string(command) + " not found"));
  }

 private:
  [[noreturn]] void hand_over_and_exit(const std::filesystem::path& dir) {
    std::error_code error;
    auto cwd = std::filesystem::current_path(error);
    auto status = hand_over(dir, {arguments_, error ? std::string() : cwd.string()});
    if (!status) {
      std::cerr << "Vorlane is already running, but this launch could not be handed to it: "
                << status.error().message << std::endl;
      std::exit(1);
    }
    std::exit(0);
  }

  static gboolean on_readable(gint, GIOCondition, gpointer self) {
    auto& plugin = *static_cast<SingleInstancePlugin*>(self);
    shell::guarded([&plugin] {
      plugin.lock_->accept_one([&plugin](const Handover& handover) {
        plugin.handler_(*plugin.app_, handover.arguments, handover.working_directory);
      });
    });
    return G_SOURCE_CONTINUE;
  }

  std::vector<std::string> arguments_;
  SecondInstanceHandler handler_;
  std::unique_ptr<SingleInstance> lock_;
  shell::App* app_ = nullptr;
  guint watch_ = 0;
};

}  // namespace

std::unique_ptr<shell::Plugin> single_instance_plugin(std::vector<std::string> arguments,
                                                      SecondInstanceHandler handler) {
  return std::make_unique<SingleInstancePlugin>(std::move(arguments), std::move(handler));
}

}  // namespace vorlane::instance
