// The single-instance service of the shell. Its init, while the application is built, either takes
// the lock and listens for later launches on the event loop, or hands this launch over to the
// running instance and ends the process: status 0 once the hand-over was acknowledged, 1 with a
// message when it failed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vorlane/shell/app.h"

namespace vorlane::instance {

// Runs on the event loop, once for each later launch.
using SecondInstanceHandler =
    std::function<void(shell::App& app, const std::vector<std::string>& arguments,
                       const std::string& working_directory)>;

// `arguments`: this launch's command line, handed over when another instance is running.
std::unique_ptr<shell::Plugin> single_instance_plugin(std::vector<std::string> arguments,
                                                      SecondInstanceHandler handler);

}  // namespace vorlane::instance
