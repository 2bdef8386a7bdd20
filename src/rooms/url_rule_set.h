// A list of address rules prepared for the vote: the rules of each scope indexed by the names they
// can match, so that voting on a name costs one pass over its bytes and a few table probes,
// whatever the number of rules. Read-only once built, so one set may serve any number of threads.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/url_rule.h"

namespace vorlane::rooms {

class UrlRuleSet {
 public:
  UrlRuleSet() = default;
  // Implicit: wherever a set is expected, a list stands for the set of its rules.
  UrlRuleSet(std::vector<UrlRule> rules);  // NOLINT(google-explicit-constructor)

  const std::vector<UrlRule>& rules() const { return rules_; }

  // Whether a name that begins with `first` (in either letter case) may meet a rule of `scope`:
  // when not, every name that begins so stays.
  bool may_meet_rule(RuleScope scope, unsigned char first) const {
    return index(scope).first_bytes[first];
  }

  // The vote on `name` among the rules of `scope`: false when at least one rule that matches the
  // name (its ASCII letters lower-cased) and `host` strips it and none keeps it. `host` is ASCII
  // lower-cased with one leading "www." already removed.
  bool name_stays(RuleScope scope, std::string_view host, std::string_view name) const {
    // Most names meet no rule, which their first byte and length tell.
    const ScopeIndex& index = this->index(scope);
    if (index.empty || (!name.empty() && !index.may_match(lowered_first_byte(name), name.size()))) {
      return true;
    }
    return vote(index, host, name);
  }

 private:
  // Texts to rules: each key holds the ids of the rules that match a name equal to it (exact
  // table) or a name that begins with it (prefix table). Open addressing over a power of two.
  class Table {
   public:
    void add(std::string_view key, std::uint32_t rule_id);
    void build();
    // The rule ids of `key` (already known to hash to `hash`), compared with `name` lower-cased.
    std::span<const std::uint32_t> find(std::uint64_t hash, std::string_view name) const;
    bool empty() const { return entries_.empty(); }

   private:
    struct Entry {
      std::string key;
      std::vector<std::uint32_t> rule_ids;
    };
    struct Slot {
      std::uint64_t hash = 0;
      std::uint32_t entry = kNoEntry;
    };
    static constexpr std::uint32_t kNoEntry = UINT32_MAX;
    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
  };

  // Key lengths by the key's first byte: bit n of a byte's mask is set when a key of n bytes
  // (1 to 62; 63 stands for any longer) begins with that byte.
  class LengthsByFirstByte {
   public:
    void add(std::string_view key) {
      if (!key.empty()) masks_[static_cast<unsigned char>(key.front())] |= bit(key.size());
    }
    bool has(unsigned char first, std::size_t length) const {
      return (masks_[first] & bit(length)) != 0;
    }
    // The lengths up to `length`.
    std::uint64_t up_to(unsigned char first, std::size_t length) const {
      return masks_[first] & (length >= 63 ? ~std::uint64_t{0} : (bit(length) << 1) - 1);
    }
    bool any(unsigned char first) const { return masks_[first] != 0; }
    static constexpr std::uint64_t kLong = std::uint64_t{1} << 63;

   private:
    static std::uint64_t bit(std::size_t length) {
      return std::uint64_t{1} << std::min<std::size_t>(length, 63);
    }
    std::array<std::uint64_t, 256> masks_{};
  };

  struct ScopeIndex {
    Table exact;   // exact patterns, and prefix patterns without their trailing "_"s
    Table prefix;  // prefix patterns
    // Most names are decided by their first byte and length alone.
    LengthsByFirstByte exact_lengths;
    LengthsByFirstByte prefix_lengths;
    std::vector<std::size_t> long_prefix_lengths;  // of 63 bytes or more; distinct, ascending
    bool has_empty_prefix = false;                 // which matches every name
    bool empty = true;
    std::array<bool, 256> first_bytes{};  // see may_meet_rule

    // Whether some key may match a name that begins with `first` and is `length` bytes long.
    bool may_match(unsigned char first, std::size_t length) const {
      return has_empty_prefix || exact_lengths.has(first, length) ||
             prefix_lengths.up_to(first, length) != 0;
    }
  };

  const ScopeIndex& index(RuleScope scope) const {
    return scope == RuleScope::Query ? query_ : path_;
  }
  static unsigned char lowered_first_byte(std::string_view name) {
    const auto c = static_cast<unsigned char>(name.front());
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
  }
  // The vote among the rules of `index` that match `name`.
  bool vote(const ScopeIndex& index, std::string_view host, std::string_view name) const;

  std::vector<UrlRule> rules_;
  ScopeIndex query_;
  ScopeIndex path_;
};

}  // namespace vorlane::rooms
