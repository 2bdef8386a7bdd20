#include "rooms/url_rule_filters.h"

#include <array>
#include <cstdint>

#include "platform/url/url.h"

namespace vorlane::rooms {
namespace {

// The bytes at which the query filter stops: the separators, those that form decoding changes
// ("+", "%", and bytes above 0x7F, which can be invalid UTF-8), and the others that
// percent_encode_component writes encoded.
enum QueryByte : std::uint8_t {
  kUnreserved = 0,
  kAmpersand = 1,
  kEquals = 2,
  kDecoded = 4,
  kReserved = 8,
};

constexpr std::array<std::uint8_t, 256> make_query_byte_table() {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (!unreserved) table[c] = kReserved;
  }
  table['&'] = kAmpersand;
  // After the first, an "=" is part of the value, and written encoded.
  table['='] = kEquals | kReserved;
  table['+'] = table['%'] = kDecoded;
  for (int c = 0x80; c < 0x100; ++c) table[c] = kDecoded;
  return table;
}

constexpr std::array<std::uint8_t, 256> kQueryBytes = make_query_byte_table();

}  // namespace

bool rule_matches_domain(const UrlRule& rule, std::string_view host) {
  if (!rule.domain) return true;
  const std::string& domain = *rule.domain;
  if (host == domain) return true;
  return host.size() > domain.size() && host.ends_with(domain) &&
         host[host.size() - domain.size() - 1] == '.';
}

bool rule_matches_name(const UrlRule& rule, std::string_view name) {
  const std::string_view pattern = rule.pattern;
  if (rule.match_type == MatchType::Exact) return name == pattern;
  return name.starts_with(pattern) || name == pattern.substr(0, pattern.find_last_not_of('_') + 1);
}

void kept_query_pairs(const UrlRuleSet& rules, std::string_view host, std::string_view query,
                      std::string& decoded, std::vector<QueryPair>& pairs) {
  decoded.clear();
  // Form-decoded `text`: `text` itself when it holds no byte that decoding changes, else its
  // decoding appended to `decoded`. Decoding writes at most three bytes for each byte of the
  // query, so with that much room made before the first, no view of `decoded` ever moves.
  const auto decode = [&](std::string_view text, bool changes) {
    if (!changes) return text;
    if (decoded.empty()) decoded.reserve(3 * query.size());
    const std::size_t start = decoded.size();
    url::append_form_urlencoded_decoded(decoded, text);
    return std::string_view(decoded).substr(start);
  };
  // One pass: each piece between "&"s splits at its first "=" into name and value.
  std::size_t i = 0;
  while (i <= query.size()) {
    const std::size_t start = i;
    std::size_t equals = std::string_view::npos;
    // What the name (part 0) and the value (part 1) hold besides unreserved bytes. Only the
    // separators take a branch.
    std::uint8_t kinds[2] = {0, 0};
    std::size_t part = 0;
    for (; i < query.size(); ++i) {
      const std::uint8_t kind = kQueryBytes[static_cast<unsigned char>(query[i])];
      if ((kind & (kAmpersand | kEquals)) != 0) {
        if (kind == kAmpersand) break;
        if (part == 0) {
          equals = i;
          part = 1;
          continue;
        }
      }
      kinds[part] |= kind;
    }
    const std::uint8_t name_kinds = kinds[0];
    const std::uint8_t value_kinds = kinds[1];
    const std::string_view piece = query.substr(start, i - start);
    ++i;
    if (piece.empty()) continue;
    const std::size_t name_length =
        equals == std::string_view::npos ? piece.size() : equals - start;
    const std::string_view name = decode(piece.substr(0, name_length), name_kinds & kDecoded);
    if (!rules.name_stays(RuleScope::Query, host, name)) continue;
    const std::string_view value =
        name_length < piece.size() ? decode(piece.substr(name_length + 1), value_kinds & kDecoded)
                                   : std::string_view();
    pairs.push_back(QueryPair{name, value, name_kinds == 0, value_kinds == 0});
  }
}

}  // namespace vorlane::rooms
