#include "rooms/url_rule_filters.h"

#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The kinds of the bytes of query[i..] up to the first of `stops`, or'ed together as the table
// gives them, sixteen bytes at a time (SSE2) while sixteen remain; `i` is left on the stop, or on
// the first byte of a shorter rest, for the table to go on from.
std::uint8_t classify_in_blocks(std::string_view query, std::size_t& i, std::uint8_t stops) {
  std::uint8_t kinds = 0;
#if defined(__SSE2__)
  const auto bits = [](__m128i mask) { return static_cast<unsigned>(_mm_movemask_epi8(mask)); };
  const auto equal = [](__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
  const auto within = [](__m128i bytes, char low, char high) {
    return _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(static_cast<char>(low - 1))),
                         _mm_cmplt_epi8(bytes, _mm_set1_epi8(static_cast<char>(high + 1))));
  };
  for (; i + 16 <= query.size(); i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(query.data() + i));
    // As signed bytes, those above 0x7F are negative: never a letter or digit, always decoded.
    const unsigned unreserved =
        bits(_mm_or_si128(_mm_or_si128(within(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), 'a', 'z'),
                                       within(bytes, '0', '9')),
                          _mm_or_si128(_mm_or_si128(equal(bytes, '-'), equal(bytes, '.')),
                                       _mm_or_si128(equal(bytes, '_'), equal(bytes, '~')))));
    const unsigned ampersands = bits(equal(bytes, '&'));
    const unsigned equals = bits(equal(bytes, '='));
    const unsigned decoded = bits(_mm_or_si128(_mm_or_si128(equal(bytes, '+'), equal(bytes, '%')),
                                               _mm_cmplt_epi8(bytes, _mm_setzero_si128())));
    const unsigned stop_bits = ampersands | ((stops & kEquals) != 0 ? equals : 0);
    const unsigned before = stop_bits != 0 ? (1u << std::countr_zero(stop_bits)) - 1 : 0xFFFF;
    if ((decoded & before) != 0) kinds |= kDecoded;
    if ((~(unreserved | ampersands | decoded) & before) != 0) kinds |= kReserved;
    if ((equals & before) != 0) kinds |= kEquals;
    if (stop_bits != 0) {
      i += static_cast<std::size_t>(std::countr_zero(stop_bits));
      break;
    }
  }
#else
  (void)query;
  (void)i;
  (void)stops;
#endif
  return kinds;
}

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
  // Each piece between "&"s splits at its first "=" into name and value. The name's bytes are
  // classified first; the value is read only when the name stays, else skipped to the next "&".
  // Only the separators take a branch.
  const auto classify = [&](std::size_t& i, std::uint8_t stops) {
    std::uint8_t kinds = classify_in_blocks(query, i, stops);
    for (; i < query.size(); ++i) {
      const std::uint8_t kind = kQueryBytes[static_cast<unsigned char>(query[i])];
      if ((kind & stops) != 0) break;
      kinds |= kind;
    }
    return kinds;
  };
  std::size_t i = 0;
  while (i <= query.size()) {
    const std::size_t start = i;
    const std::uint8_t name_kinds = classify(i, kAmpersand | kEquals);
    const std::size_t name_end = i;
    const bool has_value = i < query.size() && query[i] == '=';
    if (name_end == start && !has_value) {
      ++i;
      continue;
    }
    const std::string_view name =
        decode(query.substr(start, name_end - start), name_kinds & kDecoded);
    if (!rules.name_stays(RuleScope::Query, host, name)) {
      const std::size_t next = query.find('&', i);
      i = next == std::string_view::npos ? query.size() + 1 : next + 1;
      continue;
    }
    std::string_view value;
    // Every "=" after the first is part of the value.
    std::uint8_t value_kinds = 0;
    if (has_value) {
      const std::size_t value_start = ++i;
      value_kinds = classify(i, kAmpersand);
      value = decode(query.substr(value_start, i - value_start), value_kinds & kDecoded);
    }
    ++i;
    pairs.push_back(QueryPair{name, value, name_kinds == 0, value_kinds == 0});
  }
}

}  // namespace vorlane::rooms
