#include "rooms/url_rules.h"

#include <mutex>
#include <optional>
#include <shared_mutex>
#include <utility>

#include "rooms/default_url_rules.h"

namespace vorlane::rooms {
namespace {

struct RuleList {
  std::shared_mutex lock;
  std::optional<std::vector<UrlRule>> rules;
};

// Constant-initialised, so it is usable from any thread at any time of the process.
constinit RuleList URL_RULES;

}  // namespace

void replace_url_rules(std::vector<UrlRule> rules) {
  std::optional<std::vector<UrlRule>> replaced(std::move(rules));
  {
    std::unique_lock guard(URL_RULES.lock);
    URL_RULES.rules.swap(replaced);
  }
}

std::vector<UrlRule> copy_url_rules() {
  {
    std::shared_lock guard(URL_RULES.lock);
    if (URL_RULES.rules) return *URL_RULES.rules;
  }
  return default_url_rules();
}

}  // namespace vorlane::rooms
