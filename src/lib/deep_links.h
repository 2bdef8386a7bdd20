// Deep links of the scheme `vorlane`: the link that started the program and the links of later
// launches, which reach the user interface's view as `deep-link` events.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vorlane/shell/app.h"

namespace vorlane {

inline constexpr std::string_view DEEP_LINK_SCHEME = "vorlane";
inline constexpr std::string_view DEEP_LINK_PREFIX = "vorlane://";

// Starts with exactly "vorlane://" (bytes, letter case counts).
bool is_deep_link_argument(std::string_view argument);

// The first link argument that is valid UTF-8, unchanged (the program path included in the
// search); one that is not could only be passed on with its bytes replaced.
std::optional<std::string> find_start_link(const std::vector<std::string>& arguments);

// What a later launch hands over: its arguments that are valid UTF-8 (the hand-over is JSON text,
// which would replace the others' bytes with U+FFFD), in order.
std::vector<std::string> handover_arguments(const std::vector<std::string>& arguments);

// Copies the arguments, then blanks the link arguments in the process's own argument memory, so
// that other local users cannot read sign-in tokens from /proc/<pid>/cmdline.
std::vector<std::string> take_arguments(int argc, char** argv);

// A later launch handed its arguments over: raise window `main` and send each link argument, in
// order, as a deep-link event. The working directory is not used.
void on_second_instance(shell::App& app, const std::vector<std::string>& arguments,
                        const std::string& working_directory);

}  // namespace vorlane
