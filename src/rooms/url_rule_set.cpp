#include "rooms/url_rule_set.h"

#include <algorithm>
#include <bit>

#include "rooms/ascii_lower.h"
#include "rooms/url_rule_filters.h"

namespace vorlane::rooms {
namespace {

// FNV-1a over the lower-cased bytes, one byte at a time, so that the hash of every prefix of a
// name is met on the way to the hash of the whole name.
constexpr std::uint64_t kHashBasis = 0xcbf29ce484222325;
inline std::uint64_t hash_step(std::uint64_t hash, char c) {
  return (hash ^ static_cast<unsigned char>(ascii_lower(c))) * 0x100000001b3;
}
std::uint64_t hash_of(std::string_view key) {
  std::uint64_t hash = kHashBasis;
  for (char c : key) hash = hash_step(hash, c);
  return hash;
}
// FNV's low bits mix poorly; fold the high ones in before masking.
inline std::size_t slot_of(std::uint64_t hash, std::size_t mask) {
  return static_cast<std::size_t>(hash ^ (hash >> 32)) & mask;
}

// Whether `name`, lower-cased, is `key` byte for byte (a key with upper-case letters matches
// nothing).
inline bool lowered_equals(std::string_view name, std::string_view key) {
  if (name.size() != key.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (ascii_lower(name[i]) != key[i]) return false;
  }
  return true;
}

}  // namespace

void UrlRuleSet::Table::add(std::string_view key, std::uint32_t rule_id) {
  const auto same = std::find_if(entries_.begin(), entries_.end(),
                                 [key](const Entry& entry) { return entry.key == key; });
  if (same != entries_.end()) {
    same->rule_ids.push_back(rule_id);
  } else {
    entries_.push_back(Entry{std::string(key), {rule_id}});
  }
}

void UrlRuleSet::Table::build() {
  // At most half full, so that a probe for a name that is no key ends after a slot or two.
  slots_.assign(std::bit_ceil(2 * entries_.size() + 1), Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (std::uint32_t e = 0; e < entries_.size(); ++e) {
    const std::uint64_t hash = hash_of(entries_[e].key);
    std::size_t s = slot_of(hash, mask);
    while (slots_[s].entry != kNoEntry) s = (s + 1) & mask;
    slots_[s] = Slot{hash, e};
  }
}

std::span<const std::uint32_t> UrlRuleSet::Table::find(std::uint64_t hash,
                                                       std::string_view name) const {
  if (entries_.empty()) return {};
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t s = slot_of(hash, mask); slots_[s].entry != kNoEntry; s = (s + 1) & mask) {
    const Entry& entry = entries_[slots_[s].entry];
    if (slots_[s].hash == hash && lowered_equals(name, entry.key)) return entry.rule_ids;
  }
  return {};
}

UrlRuleSet::UrlRuleSet(std::vector<UrlRule> rules) : rules_(std::move(rules)) {
  // Keys are taken as the rules hold them; a pattern with upper-case letters can match no
  // lower-cased name, and none of its keys can be found.
  for (std::uint32_t id = 0; id < rules_.size(); ++id) {
    const UrlRule& rule = rules_[id];
    ScopeIndex& index = rule.scope == RuleScope::Query ? query_ : path_;
    index.empty = false;
    const std::string_view pattern = rule.pattern;
    // An exact rule matches its pattern; a prefix rule the names that begin with its pattern,
    // and the pattern without its trailing "_"s.
    const std::string_view exact_key = rule.match_type == MatchType::Exact
                                           ? pattern
                                           : pattern.substr(0, pattern.find_last_not_of('_') + 1);
    if (rule.match_type == MatchType::Exact || exact_key.size() != pattern.size()) {
      index.exact.add(exact_key, id);
      index.exact_lengths.add(exact_key);
    }
    if (rule.match_type == MatchType::Prefix) {
      index.prefix.add(pattern, id);
      index.prefix_lengths.add(pattern);
      index.has_empty_prefix = index.has_empty_prefix || pattern.empty();
      if (pattern.size() >= 63) index.long_prefix_lengths.push_back(pattern.size());
    }
  }
  for (ScopeIndex* index : {&query_, &path_}) {
    std::vector<std::size_t>& lengths = index->long_prefix_lengths;
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    index->exact.build();
    index->prefix.build();
    for (int c = 0; c < 256; ++c) {
      const auto lowered = static_cast<unsigned char>(ascii_lower(static_cast<char>(c)));
      index->first_bytes[c] = index->has_empty_prefix || index->exact_lengths.any(lowered) ||
                              index->prefix_lengths.any(lowered);
    }
  }
}

bool UrlRuleSet::vote(const ScopeIndex& index, std::string_view host, std::string_view name) const {
  bool stripped = false;
  // True when a keep rule takes part, which decides the vote.
  const auto take_part = [&](std::span<const std::uint32_t> rule_ids) {
    for (const std::uint32_t id : rule_ids) {
      const UrlRule& rule = rules_[id];
      if (!rule_matches_domain(rule, host)) continue;
      if (rule.keep) return true;
      stripped = true;
    }
    return false;
  };
  // One pass over the name, probing the prefix table at each length that a prefix key beginning
  // with the name's first byte has, then the exact table with the whole name.
  std::uint64_t hash = kHashBasis;
  std::size_t hashed = 0;
  const auto probe = [&](const Table& table, std::size_t length) {
    for (; hashed < length; ++hashed) hash = hash_step(hash, name[hashed]);
    return take_part(table.find(hash, name.substr(0, length)));
  };
  if (index.has_empty_prefix && probe(index.prefix, 0)) return true;
  if (name.empty()) return probe(index.exact, 0) || !stripped;
  const unsigned char first = lowered_first_byte(name);
  std::uint64_t lengths = index.prefix_lengths.up_to(first, name.size());
  for (std::uint64_t short_lengths = lengths & ~LengthsByFirstByte::kLong; short_lengths != 0;
       short_lengths &= short_lengths - 1) {
    if (probe(index.prefix, static_cast<std::size_t>(std::countr_zero(short_lengths)))) return true;
  }
  if ((lengths & LengthsByFirstByte::kLong) != 0) {
    for (const std::size_t length : index.long_prefix_lengths) {
      if (length > name.size()) break;
      if (probe(index.prefix, length)) return true;
    }
  }
  if (index.exact_lengths.has(first, name.size()) && probe(index.exact, name.size())) return true;
  return !stripped;
}

}  // namespace vorlane::rooms
