#include "lib/deep_links.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "commands/native_events.h"
#include "platform/url/url.h"
#include "state/layout_tabs.h"

namespace vorlane {

bool is_deep_link_argument(std::string_view argument) {
  return argument.starts_with(DEEP_LINK_PREFIX);
}

std::optional<std::string> find_start_link(const std::vector<std::string>& arguments) {
  for (const auto& argument : arguments) {
    // argv[0] is searched as well, and the first match wins.
    if (is_deep_link_argument(argument) && url::is_valid_utf8(argument)) return argument;
  }
  return std::nullopt;
}

std::vector<std::string> handover_arguments(const std::vector<std::string>& arguments) {
  std::vector<std::string> kept;
  std::copy_if(arguments.begin(), arguments.end(), std::back_inserter(kept),
               [](const std::string& argument) { return url::is_valid_utf8(argument); });
  return kept;
}

std::vector<std::string> take_arguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) {
    arguments.emplace_back(argv[i]);
    // The copy above is made first, so the returned vector keeps the link. strlen runs before
    // memset, so every byte up to the original terminator is zeroed.
    if (is_deep_link_argument(argv[i])) std::memset(argv[i], 0, std::strlen(argv[i]));
  }
  return arguments;
}

void on_second_instance(shell::App& app, const std::vector<std::string>& arguments,
                        const std::string&) {
  // Focusing is best effort: a missing window or a failed focus still lets the links through.
  if (auto window = app.window(MAIN_WINDOW)) (void)window->set_focus();
  for (const auto& argument : arguments) {
    if (is_deep_link_argument(argument)) (void)commands::emit_deep_link(app, argument);
  }
}

}  // namespace vorlane
