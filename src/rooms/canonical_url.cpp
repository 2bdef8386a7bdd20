#include "rooms/canonical_url.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "platform/url/url.h"
#include "rooms/ascii_lower.h"
#include "rooms/url_rule_filters.h"
#include "rooms/white_space.h"

namespace vorlane::rooms {
namespace {

constexpr std::array<bool, 256> make_unreserved_table() {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '.' || c == '_' || c == '~';
  }
  return table;
}

constexpr std::array<bool, 256> kUnreservedBytes = make_unreserved_table();

void append_percent_encoded(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::size_t i = 0;
  while (i < text.size()) {
    // Runs of unreserved bytes, most of a name or value, are copied whole.
    std::size_t run = i;
    while (run < text.size() && kUnreservedBytes[static_cast<unsigned char>(text[run])]) ++run;
    out.append(text, i, run - i);
    for (i = run; i < text.size() && !kUnreservedBytes[static_cast<unsigned char>(text[i])]; ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      const char triple[3] = {'%', kHex[byte >> 4], kHex[byte & 0x0F]};
      out.append(triple, 3);
    }
  }
}

// The host that rules are matched against: one leading "www." removed, ASCII lower-cased. The
// parser writes the hosts of http and https addresses in lower case already, so `lowered` is
// used only if one ever is not.
std::string_view room_host(std::string_view hostname, std::string& lowered) {
  if (hostname.starts_with("www.")) hostname.remove_prefix(4);
  if (std::none_of(hostname.begin(), hostname.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
    return hostname;
  }
  ascii_lower_into(lowered, hostname);
  return lowered;
}

void append_port(std::string& out, std::string_view scheme, std::optional<std::uint16_t> port) {
  if (!port || (*port == 80 && scheme == "http") || (*port == 443 && scheme == "https")) return;
  char digits[5];
  const auto end = std::to_chars(digits, digits + sizeof digits, *port).ptr;
  out += ':';
  out.append(digits, end);
}

// Runs of "/" count as one. Piece 0, before the first "/", always stays (for http and https it is
// empty); every other piece that stays is written after a "/". A trailing "/" never stays, and a
// path left empty is "/".
void append_path(std::string& out, const UrlRuleSet& rules, std::string_view host,
                 std::string_view path) {
  // Most paths have no "//" and no piece that may meet a rule: then only a trailing "/" goes.
  // Only the byte after each "/" tells them apart.
  bool needs_pieces = false;
  for (std::size_t i = 0; !needs_pieces && i + 1 < path.size(); ++i) {
    const auto next = static_cast<unsigned char>(path[i + 1]);
    needs_pieces = path[i] == '/' && (next == '/' || rules.may_meet_rule(RuleScope::Path, next));
  }
  if (!needs_pieces) {
    if (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    out += path.empty() ? std::string_view("/") : path;
    return;
  }
  const std::size_t start = out.size();
  std::size_t i = std::min(path.find('/'), path.size());
  out.append(path.data(), i);
  for (std::size_t index = 1; i < path.size(); ++index) {
    while (i < path.size() && path[i] == '/') ++i;
    const std::size_t piece_start = i;
    while (i < path.size() && path[i] != '/') ++i;
    const std::string_view piece = path.substr(piece_start, i - piece_start);
    if (!piece.empty() && keep_path_segment(rules, host, piece, index)) {
      out += '/';
      out += piece;
    }
  }
  if (out.size() == start) out += '/';
}

void append_query(DerivationBuffers& buffers, const UrlRuleSet& rules, std::string_view host,
                  std::string_view query) {
  std::string& out = buffers.canonical;
  std::vector<QueryPair>& pairs = buffers.pairs;
  pairs.clear();
  kept_query_pairs(rules, host, query, buffers.decoded, pairs);
  if (pairs.empty()) return;
  // Pairs are ordered by name, then value, as bytes; pairs that compare equal are identical, so
  // no order among them can show.
  std::sort(pairs.begin(), pairs.end(), [](const QueryPair& a, const QueryPair& b) {
    // Names mostly differ in their first byte, which decides without a call to memcmp.
    if (!a.name.empty() && !b.name.empty() && a.name.front() != b.name.front()) {
      return static_cast<unsigned char>(a.name.front()) <
             static_cast<unsigned char>(b.name.front());
    }
    const int names = a.name.compare(b.name);
    return names != 0 ? names < 0 : a.value < b.value;
  });
  char separator = '?';
  for (const QueryPair& pair : pairs) {
    out += separator;
    separator = '&';
    if (pair.plain_name) {
      out += pair.name;
    } else {
      append_percent_encoded(out, pair.name);
    }
    if (pair.value.empty()) continue;
    out += '=';
    if (pair.plain_value) {
      out += pair.value;
    } else {
      append_percent_encoded(out, pair.value);
    }
  }
}

}  // namespace

std::string_view reason_text(NoRoom reason) {
  switch (reason) {
    case NoRoom::kUnsupportedScheme:
      return "unsupported-scheme";
    case NoRoom::kNotAWebPage:
      return "not-a-web-page";
  }
  return "not-a-web-page";
}

void DerivationBuffers::release_if_large() {
  constexpr std::size_t kKeptBytes = 16 * 1024;
  if (canonical.capacity() > kKeptBytes) std::string().swap(canonical);
  if (decoded.capacity() > kKeptBytes) std::string().swap(decoded);
  if (pairs.capacity() * sizeof(QueryPair) > kKeptBytes) std::vector<QueryPair>().swap(pairs);
}

std::optional<NoRoom> canonical_url(std::string_view address, const UrlRuleSet& rules,
                                    DerivationBuffers& buffers) {
  const url::ParseResult parsed = url::parse(trim_white_space(address));
  const url::Url* page = std::get_if<url::Url>(&parsed);
  if (page == nullptr) return NoRoom::kNotAWebPage;

  // The scheme decides before the host, so mail links, files and blank pages are all
  // "unsupported-scheme". The parser writes schemes in lower case.
  const std::string_view scheme = page->scheme();
  if (scheme != "http" && scheme != "https") return NoRoom::kUnsupportedScheme;
  if (page->host_kind() == url::HostKind::kNone) return NoRoom::kNotAWebPage;
  std::string lowered_host;
  const std::string_view host = room_host(page->hostname(), lowered_host);

  std::string& out = buffers.canonical;
  out.clear();
  out += scheme;
  out += "://";
  out += host;
  append_port(out, scheme, page->port_number());
  append_path(out, rules, host, page->pathname());
  append_query(buffers, rules, host, page->query().value_or(std::string_view()));
  return std::nullopt;
}

std::string percent_encode_component(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  append_percent_encoded(out, text);
  return out;
}

}  // namespace vorlane::rooms
