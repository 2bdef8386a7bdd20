// A URL parser and serialiser following the WHATWG URL Standard (https://url.spec.whatwg.org/).
// Input is UTF-8; invalid sequences are read as U+FFFD, as the Standard's UTF-8 decode does.
// Parsing never throws and is linear in the input length.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vorlane::url {

// Why a parse failed. describe() gives the fixed phrase shown to users after "invalid URL: ".
enum class ParseError {
  kEmptyHost,
  kIdnaError,
  kInvalidPort,
  kInvalidIpv4Address,
  kInvalidIpv6Address,
  kInvalidDomainCharacter,
  kRelativeUrlWithoutBase,
  kRelativeUrlWithCannotBeABaseBase,
  kSetHostOnCannotBeABaseUrl,
  kOverflow,
};

std::string_view describe(ParseError error);

enum class HostKind { kNone, kDomain, kIpv4, kIpv6, kOpaque, kEmpty };

// A parsed URL record, kept in its serialised form with component offsets.
class Url {
 public:
  // The serialisation (the Standard's href) and the URL API's getters.
  const std::string& href() const;
  std::string_view protocol() const;  // scheme followed by ":"
  std::string_view scheme() const;    // without ":"
  std::string_view username() const;
  std::string_view password() const;
  std::string_view host() const;      // hostname, then ":" and port when there is a port
  std::string_view hostname() const;  // serialised host; IPv6 in brackets; empty when null
  std::string_view port() const;      // decimal digits, or empty when null
  std::string_view pathname() const;  // serialised path
  std::string_view search() const;    // "?" and query, or empty when the query is null or empty
  std::string_view hash() const;      // "#" and fragment, or empty when null or empty
  std::string origin() const;         // the ASCII serialisation of the origin

  std::optional<std::uint16_t> port_number() const;
  HostKind host_kind() const;
  bool is_special() const;
  bool has_opaque_path() const;
  std::optional<std::string_view> query() const;     // without "?"; nullopt when null
  std::optional<std::string_view> fragment() const;  // without "#"; nullopt when null

 private:
  friend class Parser;
  std::string href_;
  // Offsets into href_: scheme_end_ is the ":" after the scheme; with a host, the username starts
  // after "//" and ends at username_end_, a password follows a ":" there, and host_start_ is the
  // first byte of the host (after "@" when there are credentials). The port (after ":") ends at
  // port_end_; the path runs from path_start_ (after a "/." that keeps a null-host path from
  // reading as a host) to path_end_, the query's "?" is at path_end_ and the fragment's "#" at
  // query_end_. Without a host, every offset before the path equals scheme_end_ + 1.
  std::uint32_t scheme_end_ = 0;
  std::uint32_t username_end_ = 0;
  std::uint32_t host_start_ = 0;
  std::uint32_t host_end_ = 0;
  std::uint32_t port_end_ = 0;
  std::uint32_t path_start_ = 0;
  std::uint32_t path_end_ = 0;
  std::uint32_t query_end_ = 0;
  std::optional<std::uint16_t> port_;
  HostKind host_kind_ = HostKind::kNone;
  bool special_ = false;
  bool opaque_path_ = false;
  bool has_query_ = false;
  bool has_fragment_ = false;
};

// Either a URL or the reason parsing failed.
using ParseResult = std::variant<Url, ParseError>;

// The basic URL parser, with an optional base URL.
ParseResult parse(std::string_view input, const Url* base = nullptr);

// Convenience: the URL, or nullopt on failure.
std::optional<Url> parse_url(std::string_view input, const Url* base = nullptr);

// application/x-www-form-urlencoded
// (https://url.spec.whatwg.org/#application/x-www-form-urlencoded)
using NameValue = std::pair<std::string, std::string>;
std::vector<NameValue> form_urlencoded_parse(std::string_view input);
// The decoding of one name or value of it ("+" as a space, then percent-decoding, then UTF-8
// decoding with replacement), appended to `out`. Appends at most three bytes per byte of `bytes`.
void append_form_urlencoded_decoded(std::string& out, std::string_view bytes);
std::string form_urlencoded_serialize(const std::vector<NameValue>& pairs);

// Percent-decode to bytes (https://url.spec.whatwg.org/#percent-decode); a "%" not followed by two
// hexadecimal digits stays as it is. The result may not be valid UTF-8.
std::string percent_decode(std::string_view input);

// UTF-8 decode with replacement: every invalid sequence becomes U+FFFD.
std::string utf8_decode_lossy(std::string_view bytes);

// Whether `bytes` is valid UTF-8, that is, whether utf8_decode_lossy would leave it unchanged.
bool is_valid_utf8(std::string_view bytes);

}  // namespace vorlane::url
