#include "rooms/url_rules.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include "rooms/default_url_rules.h"

namespace vorlane::rooms {
namespace {

struct RuleList {
  std::shared_mutex lock;
  std::shared_ptr<const UrlRuleSet> rules;  // null while no list was set
  // Whether `rules` was ever set. Once set it stays set, so a reader that finds it unset may take
  // the built-in rules without the lock: it is a derivation that began before the first write.
  std::atomic<bool> set = false;
};

// Constant-initialised, so it is usable from any thread at any time of the process.
constinit RuleList URL_RULES;

}  // namespace

void replace_url_rules(std::vector<UrlRule> rules) {
  std::shared_ptr<const UrlRuleSet> replaced = std::make_shared<const UrlRuleSet>(std::move(rules));
  {
    std::unique_lock guard(URL_RULES.lock);
    URL_RULES.rules.swap(replaced);
    URL_RULES.set.store(true, std::memory_order_release);
  }
}

std::shared_ptr<const UrlRuleSet> current_url_rules() {
  if (URL_RULES.set.load(std::memory_order_acquire)) {
    std::shared_lock guard(URL_RULES.lock);
    if (URL_RULES.rules) return URL_RULES.rules;
  }
  // The built-in set lives as long as the process: an owner-less alias of it costs no reference
  // count.
  return std::shared_ptr<const UrlRuleSet>(std::shared_ptr<const UrlRuleSet>(),
                                           built_in_url_rules().get());
}

}  // namespace vorlane::rooms
