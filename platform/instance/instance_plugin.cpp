#include "vorlane/instance/instance_plugin.h"

#include <glib-unix.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>
#include <vector>

#include "vorlane/instance/single_instance.h"
#include "vorlane/shell/guarded.h"

namespace vorlane::instance {

namespace {

// A later launch gets this long to hand its arguments over.
constexpr guint kHandoverSeconds = 5;
// Hand-overs read at the same time; a connection beyond them is closed at once.
constexpr size_t kMaxReadings = 16;

class SingleInstancePlugin : public shell::Plugin {
 public:
  SingleInstancePlugin(std::vector<std::string> arguments, SecondInstanceHandler handler)
      : arguments_(std::move(arguments)), handler_(std::move(handler)) {}
  ~SingleInstancePlugin() override {
    if (watch_ != 0) g_source_remove(watch_);
    for (auto& reading : readings_) reading->stop();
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
    watch_ = g_unix_fd_add(lock_->listen_fd(), G_IO_IN, on_connecting, this);
    return shell::ok();
  }

  void handle(std::string_view command, shell::Request request) override {
    request.reply.send(
        shell::fail("Command plugin:single-instance|" + std::string(command) + " not found"));
  }

 private:
  // One connection being read on the event loop as its bytes arrive, until its deadline.
  struct Reading {
    SingleInstancePlugin* plugin = nullptr;
    std::unique_ptr<Connection> connection;
    guint watch = 0;
    guint deadline = 0;
    void stop() {
      if (watch != 0) g_source_remove(std::exchange(watch, 0));
      if (deadline != 0) g_source_remove(std::exchange(deadline, 0));
    }
  };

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

  static gboolean on_connecting(gint, GIOCondition, gpointer self) {
    auto& plugin = *static_cast<SingleInstancePlugin*>(self);
    shell::guarded([&plugin] {
      while (auto connection = plugin.lock_->accept()) {
        if (plugin.readings_.size() < kMaxReadings) plugin.start_reading(std::move(connection));
      }
    });
    return G_SOURCE_CONTINUE;
  }

  void start_reading(std::unique_ptr<Connection> connection) {
    auto reading = std::make_unique<Reading>();
    reading->plugin = this;
    reading->connection = std::move(connection);
    reading->watch = g_unix_fd_add(reading->connection->fd(),
                                   static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR),
                                   on_readable, reading.get());
    reading->deadline = g_timeout_add_seconds(kHandoverSeconds, on_deadline, reading.get());
    readings_.push_back(std::move(reading));
  }

  static gboolean on_readable(gint, GIOCondition, gpointer data) {
    auto& reading = *static_cast<Reading*>(data);
    auto progress = shell::guarded([&] { return reading.connection->read_available(); });
    if (progress == Connection::Progress::kWaiting) return G_SOURCE_CONTINUE;
    if (progress == Connection::Progress::kComplete) {
      SingleInstancePlugin& plugin = *reading.plugin;
      const Handover& handover = reading.connection->handover();
      shell::guarded(
          [&] { plugin.handler_(*plugin.app_, handover.arguments, handover.working_directory); });
      reading.connection->acknowledge();
    }
    reading.watch = 0;  // removed by this answer
    reading.plugin->finish(reading);
    return G_SOURCE_REMOVE;
  }

  // A peer that has not handed over in time is dropped unanswered.
  static gboolean on_deadline(gpointer data) {
    auto& reading = *static_cast<Reading*>(data);
    reading.deadline = 0;  // removed by this answer
    reading.plugin->finish(reading);
    return G_SOURCE_REMOVE;
  }

  void finish(Reading& done) {
    done.stop();
    std::erase_if(readings_, [&](const auto& reading) { return reading.get() == &done; });
  }

  std::vector<std::string> arguments_;
  SecondInstanceHandler handler_;
  std::unique_ptr<SingleInstance> lock_;
  shell::App* app_ = nullptr;
  guint watch_ = 0;
  std::vector<std::unique_ptr<Reading>> readings_;
};

}  // namespace

std::unique_ptr<shell::Plugin> single_instance_plugin(std::vector<std::string> arguments,
                                                      SecondInstanceHandler handler) {
  return std::make_unique<SingleInstancePlugin>(std::move(arguments), std::move(handler));
}

}  // namespace vorlane::instance
