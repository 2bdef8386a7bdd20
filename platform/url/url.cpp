/*
 * Serves a parsed URL's components as views into its one serialised string: each getter slices
 * href_ between offsets the parser stored with it, so no component is copied. The getters rely on
 * those offsets being in serialisation order. origin() builds a new string from these views and
 * parses a blob URL's path again. parse_url() reduces a parse result to an optional, and
 * describe() maps an error code to its phrase.
 */
#include "platform/url/url.h"

namespace vorlane::url {

std::string_view describe(ParseError error) {
  switch (error) {
    case ParseError::kEmptyHost:
      return "empty host";
    case ParseError::kIdnaError:
      return "invalid international domain name";
    case ParseError::kInvalidPort:
      return "invalid port number";
    case ParseError::kInvalidIpv4Address:
      return "invalid IPv4 address";
    case ParseError::kInvalidIpv6Address:
      return "invalid IPv6 address";
    case ParseError::kInvalidDomainCharacter:
      return "invalid domain character";
    case ParseError::kRelativeUrlWithoutBase:
      return "relative URL without a base";
    case ParseError::kRelativeUrlWithCannotBeABaseBase:
      return "relative URL with a cannot-be-a-base base";
    case ParseError::kSetHostOnCannotBeABaseUrl:
      return "a cannot-be-a-base URL doesn\u2019t have a host to set";
    case ParseError::kOverflow:
      return "URLs more than 4 GB are not supported";
  }
  // Reached only for a value outside the enumerators, since each of them returns above.
  return "invalid URL";
}

namespace {
std::string_view slice(const std::string& s, std::uint32_t begin, std::uint32_t end) {
  return std::string_view(s).substr(begin, end - begin);
}
}  // namespace

const std::string& Url::href() const {
  return href_;
}
std::string_view Url::protocol() const {
  return slice(href_, 0, scheme_end_ + 1);
}
std::string_view Url::scheme() const {
  return slice(href_, 0, scheme_end_);
}

std::string_view Url::username() const {
  if (host_kind_ == HostKind::kNone) return {};
  return slice(href_, scheme_end_ + 3, username_end_);
}

std::string_view Url::password() const {
  if (username_end_ >= host_start_ || href_[username_end_] != ':') return {};
  return slice(href_, username_end_ + 1, host_start_ - 1);
}

std::string_view Url::host() const {
  return slice(href_, host_start_, port_end_);
}
std::string_view Url::hostname() const {
  return slice(href_, host_start_, host_end_);
}

std::string_view Url::port() const {
  if (port_end_ == host_end_) return {};
  return slice(href_, host_end_ + 1, port_end_);
}

std::string_view Url::pathname() const {
  return slice(href_, path_start_, path_end_);
}

std::string_view Url::search() const {
  // A difference of 0 is a null query and 1 is a lone "?", both shown as empty; query() still
  // tells them apart.
  if (query_end_ - path_end_ <= 1) return {};
  return slice(href_, path_end_, query_end_);
}

std::string_view Url::hash() const {
  if (href_.size() - query_end_ <= 1) return {};
  return std::string_view(href_).substr(query_end_);
}

std::optional<std::string_view> Url::query() const {
  if (!has_query_) return std::nullopt;
  return slice(href_, path_end_ + 1, query_end_);
}

std::optional<std::string_view> Url::fragment() const {
  if (!has_fragment_) return std::nullopt;
  return std::string_view(href_).substr(query_end_ + 1);
}

std::optional<std::uint16_t> Url::port_number() const {
  return port_;
}
HostKind Url::host_kind() const {
  return host_kind_;
}
bool Url::is_special() const {
  return special_;
}
bool Url::has_opaque_path() const {
  return opaque_path_;
}

// https://url.spec.whatwg.org/#concept-url-origin, serialised
// (https://html.spec.whatwg.org/multipage/browsers.html#ascii-serialisation-of-an-origin).
std::string Url::origin() const {
  const std::string_view s = scheme();
  if (s == "blob") {
    // A blob URL's origin is that of the URL in its path, when that is http(s).
    const std::optional<Url> path_url = parse_url(pathname());
    if (path_url && (path_url->scheme() == "http" || path_url->scheme() == "https")) {
      return path_url->origin();
    }
    return "null";
  }
  if (s == "ftp" || s == "http" || s == "https" || s == "ws" || s == "wss") {
    std::string out(protocol());
    out.append("//");
    out.append(host());
    return out;
  }
  return "null";
}

std::optional<Url> parse_url(std::string_view input, const Url* base) {
  ParseResult result = parse(input, base);
  // Moves the record out of the variant; any ParseError becomes nullopt.
  if (Url* url = std::get_if<Url>(&result)) return std::move(*url);
  return std::nullopt;
}

}  // namespace vorlane::url
