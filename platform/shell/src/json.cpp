/*
 * Writes JSON compactly, and parses it while noting the first key repeated within one object. The
 * parse callback keeps a stack of open containers. Each object's entry holds its keys so far and
 * its latest key, so a duplicate's path is the latest key of every enclosing object, outermost
 * first; arrays add nothing.
 */
#include "vorlane/shell/json.h"

#include <unordered_set>

namespace vorlane::shell {

std::string dump_json(const Json& value) {
  // Indent -1 gives one line, and invalid UTF-8 in strings is replaced rather than thrown.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ParsedJson parse_json(std::string_view text) {
  struct Container {
    bool is_object;
    std::unordered_set<std::string> keys;
    std::string current_key;
  };
  std::vector<Container> open;
  ParsedJson parsed;
  auto on_event = [&](int, Json::parse_event_t event, Json& value) {
    switch (event) {
      case Json::parse_event_t::object_start:
        open.push_back({true, {}, {}});
        break;
      case Json::parse_event_t::array_start:
        open.push_back({false, {}, {}});
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!open.empty()) open.pop_back();
        break;
      case Json::parse_event_t::key: {
        Container& object = open.back();
        object.current_key = value.get<std::string>();
        // Only the first duplicate is kept; for {"a":[{"b":1,"b":2}]} the path is a, b.
        if (!object.keys.insert(object.current_key).second && !parsed.duplicate_key_path) {
          std::vector<std::string> path;
          for (const auto& c : open)
            if (c.is_object) path.push_back(c.current_key);
          parsed.duplicate_key_path = std::move(path);
        }
        break;
      }
      case Json::parse_event_t::value:
        break;
    }
    return true;
  };
  // With exceptions off, bad text yields a discarded value instead of throwing.
  parsed.value = Json::parse(text.begin(), text.end(), on_event, false);
  return parsed;
}

}  // namespace vorlane::shell
