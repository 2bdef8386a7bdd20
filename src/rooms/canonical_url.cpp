#include "rooms/canonical_url.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/url/url.h"
#include "rooms/ascii_lower.h"
#include "rooms/url_rule_filters.h"
#include "rooms/white_space.h"

namespace vorlane::rooms {
namespace {

bool is_unreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

void append_percent_encoded(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  for (char c : text) {
    if (is_unreserved(c)) {
      out += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
}

// The host that rules are matched against: one leading "www." removed, ASCII lower-cased.
std::string room_host(std::string_view hostname) {
  if (hostname.starts_with("www.")) hostname.remove_prefix(4);
  return ascii_lower(hostname);
}

void append_port(std::string& out, std::string_view scheme, std::optional<std::uint16_t> port) {
  if (!port || (*port == 80 && scheme == "http") || (*port == 443 && scheme == "https")) return;
  char digits[5];
  const auto end = std::to_chars(digits, digits + sizeof digits, *port).ptr;
  out += ':';
  out.append(digits, end);
}

// Runs of "/" count as one, so besides piece 0 only a last piece (after a trailing "/") can be
// empty. Kept pieces are joined with "/"; piece 0 is always kept.
void append_path(std::string& out, std::span<const UrlRule> rules, std::string_view host,
                 std::string_view path) {
  const std::size_t start = out.size();
  std::size_t index = 0;
  while (true) {
    const std::size_t slash = path.find('/');
    const bool last = slash == std::string_view::npos;
    const std::string_view piece = path.substr(0, slash);
    if (index == 0 || !piece.empty() || last) {
      if (keep_path_segment(rules, host, piece, index)) {
        if (index > 0) out += '/';
        out += piece;
      }
      ++index;
    }
    if (last) break;
    path.remove_prefix(slash + 1);
  }
  const std::size_t length = out.size() - start;
  if (length == 0) {
    out += '/';
  } else if (length > 1 && out.back() == '/') {
    out.pop_back();
  }
}

void append_query(std::string& out, std::span<const UrlRule> rules, std::string_view host,
                  std::string_view query) {
  std::vector<url::NameValue> pairs = kept_query_pairs(rules, host, query);
  if (pairs.empty()) return;
  // Pairs are ordered by name, then value, as bytes; pairs that compare equal are identical, so
  // no order among them can show.
  std::sort(pairs.begin(), pairs.end());
  char separator = '?';
  for (const auto& [name, value] : pairs) {
    out += separator;
    separator = '&';
    append_percent_encoded(out, name);
    if (!value.empty()) {
      out += '=';
      append_percent_encoded(out, value);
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

CanonicalUrl canonical_url(std::string_view address, std::span<const UrlRule> rules) {
  const url::ParseResult parsed = url::parse(trim_white_space(address));
  const url::Url* page = std::get_if<url::Url>(&parsed);
  if (page == nullptr) return NoRoom::kNotAWebPage;

  // The scheme decides before the host, so mail links, files and blank pages are all
  // "unsupported-scheme".
  const std::string scheme = ascii_lower(page->scheme());
  if (scheme != "http" && scheme != "https") return NoRoom::kUnsupportedScheme;
  if (page->host_kind() == url::HostKind::kNone) return NoRoom::kNotAWebPage;
  const std::string host = room_host(page->hostname());

  std::string canonical;
  canonical.reserve(page->href().size() + 8);
  canonical += scheme;
  canonical += "://";
  canonical += host;
  append_port(canonical, scheme, page->port_number());
  append_path(canonical, rules, host, page->pathname());
  append_query(canonical, rules, host, page->query().value_or(std::string_view()));
  return canonical;
}

std::string percent_encode_component(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  append_percent_encoded(out, text);
  return out;
}

}  // namespace vorlane::rooms
