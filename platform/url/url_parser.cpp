// The basic URL parser (https://url.spec.whatwg.org/#concept-basic-url-parser), without state
// override, writing the serialisation directly: every component is appended to one string in
// serialisation order, so href needs no second pass.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "platform/url/host.h"
#include "platform/url/percent_encoding.h"
#include "platform/url/state_machine.h"
#include "platform/url/url.h"

namespace vorlane::url {
namespace {

using detail::ascii_lower;
using detail::is_ascii_alpha;
using detail::is_ascii_alphanumeric;
using detail::is_ascii_digit;

constexpr int kEof = -1;

enum class State {
  kSchemeStart,
  kScheme,
  kNoScheme,
  kSpecialRelativeOrAuthority,
  kPathOrAuthority,
  kRelative,
  kRelativeSlash,
  kSpecialAuthoritySlashes,
  kSpecialAuthorityIgnoreSlashes,
  kAuthority,
  kPort,
  kFile,
  kFileSlash,
  kFileHost,
  kPathStart,
  kPath,
  kOpaquePath,
  kQuery,
  kFragment,
};

// https://url.spec.whatwg.org/#special-scheme, with the default port (-1 when none).
struct SchemeInfo {
  bool special;
  int default_port;
  bool file;
};

SchemeInfo scheme_info(std::string_view scheme) {
  // By length first: each comparison is then of a known number of bytes, which the compiler
  // makes one or two loads and compares.
  switch (scheme.size()) {
    case 2:
      if (scheme == "ws") return {true, 80, false};
      break;
    case 3:
      if (scheme == "ftp") return {true, 21, false};
      if (scheme == "wss") return {true, 443, false};
      break;
    case 4:
      if (scheme == "http") return {true, 80, false};
      if (scheme == "file") return {true, -1, true};
      break;
    case 5:
      if (scheme == "https") return {true, 443, false};
      break;
    default:
      break;
  }
  return {false, -1, false};
}

// https://url.spec.whatwg.org/#scheme-state step 1: the bytes a scheme holds (the scheme start
// state checks that the first is an ASCII alpha).
constexpr std::array<bool, 256> kSchemeBytes = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[c] =
        is_ascii_alphanumeric(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  }
  return table;
}();

// https://url.spec.whatwg.org/#windows-drive-letter
bool is_windows_drive_letter(std::string_view s) {
  return s.size() == 2 && is_ascii_alpha(static_cast<unsigned char>(s[0])) &&
         (s[1] == ':' || s[1] == '|');
}

// https://url.spec.whatwg.org/#normalized-windows-drive-letter
bool is_normalized_windows_drive_letter(std::string_view s) {
  return is_windows_drive_letter(s) && s[1] == ':';
}

// https://url.spec.whatwg.org/#start-with-a-windows-drive-letter
bool starts_with_windows_drive_letter(std::string_view s) {
  if (s.size() < 2 || !is_windows_drive_letter(s.substr(0, 2))) return false;
  if (s.size() == 2) return true;
  const char third = s[2];
  return third == '/' || third == '\\' || third == '?' || third == '#';
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(static_cast<unsigned char>(a[i])) != static_cast<unsigned char>(b[i])) {
      return false;
    }
  }
  return true;
}

// https://url.spec.whatwg.org/#single-dot-path-segment
bool is_single_dot_segment(std::string_view s) {
  return s == "." || equals_ignoring_case(s, "%2e");
}

// https://url.spec.whatwg.org/#double-dot-path-segment
bool is_double_dot_segment(std::string_view s) {
  return s == ".." || equals_ignoring_case(s, ".%2e") || equals_ignoring_case(s, "%2e.") ||
         equals_ignoring_case(s, "%2e%2e");
}

bool is_c0_control_or_space(unsigned char c) {
  return c <= 0x20;
}

// https://url.spec.whatwg.org/#ascii-tab-or-newline
using TabOrNewline = detail::ByteSet<'\t', '\n', '\r'>;

// Bytes that end an authority component or a path segment (with EOF): "/", "?", "#", and "\" in
// a special URL.
using EndsComponent = detail::ByteSet<'/', '?', '#'>;
using EndsSpecialComponent = EndsComponent::With<'\\'>;
// The bytes the authority state looks at: those, "@" that ends credentials, ":" that ends a host,
// and the brackets that hide ":" in a host.
using AuthorityByte = EndsSpecialComponent::With<'@', ':', '[', ']'>;
// Where the path state's plain copy stops: bytes it writes encoded, "?", "#" and, in a special
// URL, "\".
using SpecialPathStop = detail::PathSet::With<'\\'>;
// The first bytes of a dot segment (".", "%2e").
using DotOrPercent = detail::ByteSet<'.', '%'>;

// Whether the parser may take the common shape of an address without the state machine.
enum class Shortcut { kAllowed, kNone };

}  // namespace

class Parser {
 public:
  Parser(std::string_view input, const Url* base) : base_(base), input_(input) {}

  // The URL, or why there is none; `shortcut` lets the common shape skip the state machine.
  ParseResult run(Shortcut shortcut);

 private:
  // The input after trimming and tab/newline removal, byte by byte. Every byte the state
  // machine compares against is ASCII, so a multi-byte code point never splits a decision.
  int c() const { return at(pointer_); }
  int at(std::ptrdiff_t i) const {
    return i >= 0 && static_cast<std::size_t>(i) < input_.size()
               ? static_cast<unsigned char>(input_[static_cast<std::size_t>(i)])
               : kEof;
  }
  std::string_view remaining() const {
    const auto next = static_cast<std::size_t>(pointer_ + 1);
    return next < input_.size() ? input_.substr(next) : std::string_view();
  }
  std::string_view from_pointer() const {
    const auto here = static_cast<std::size_t>(pointer_);
    return here < input_.size() ? input_.substr(here) : std::string_view();
  }
  std::string_view scheme() const { return std::string_view(href_).substr(0, scheme_end_); }
  bool is_special_slash(int ch) const { return ch == '/' || (special_ && ch == '\\'); }
  // The end of an authority component: EOF, "/", "?", "#", or "\" in a special URL.
  bool ends_authority(int ch) const {
    const auto byte = static_cast<unsigned char>(ch);
    return ch == kEof ||
           (special_ ? EndsSpecialComponent::contains(byte) : EndsComponent::contains(byte));
  }
  // The index of the first byte at or after `from` that ends an authority or a path segment.
  std::size_t component_end(std::size_t from) const {
    return special_ ? EndsSpecialComponent::find(input_, from) : EndsComponent::find(input_, from);
  }

  void prepare_input();
  std::size_t http_scheme_length() const;
  void begin_http_url(std::size_t colon);
  bool parse_common_shape(std::size_t colon);
  void begin_http_authority();
  std::optional<ParseError> run_states();
  void set_scheme();
  void copy_base_prefix(std::uint32_t end);
  void copy_base_authority();
  void copy_base_path_and_query();
  void begin_authority();
  void set_empty_host();
  void begin_query();
  void begin_fragment();
  bool begin_query_or_fragment();
  bool path_continues_after_base();
  void shorten_path();
  Url finish();

  void scheme_state();
  std::optional<ParseError> no_scheme_state();
  void relative_state();
  void relative_slash_state();
  std::optional<ParseError> authority_state();
  std::optional<ParseError> host(std::string_view buffer, bool port_follows);
  std::optional<ParseError> port_state();
  void file_state();
  void file_slash_state();
  std::optional<ParseError> file_host_state();
  void path_start_state();
  void path_state();
  bool copy_plain_segments();
  void opaque_path_state();
  void query_state();
  template <typename Set>
  std::size_t append_query();
  void fragment_state();

  const Url* base_;
  std::string cleaned_;
  std::string_view input_;
  std::ptrdiff_t pointer_ = 0;
  State state_ = State::kSchemeStart;

  // The URL being built: href and its offsets (see url.h), in size_t until finish().
  std::string href_;
  std::size_t scheme_end_ = 0;
  std::size_t username_end_ = 0;
  std::size_t host_start_ = 0;
  std::size_t host_end_ = 0;
  std::size_t port_end_ = 0;
  std::size_t path_start_ = 0;
  std::size_t path_end_ = 0;
  std::size_t query_end_ = 0;
  std::optional<std::uint16_t> port_;
  HostKind host_kind_ = HostKind::kNone;
  bool special_ = false;
  bool file_ = false;
  int default_port_ = -1;
  bool opaque_path_ = false;
  bool has_query_ = false;
  bool has_fragment_ = false;
};

// https://url.spec.whatwg.org/#concept-basic-url-parser, steps 1-3 (no url given).
void Parser::prepare_input() {
  std::string_view input = input_;
  // 1. Remove any leading and trailing C0 control or space from input.
  while (!input.empty() && is_c0_control_or_space(static_cast<unsigned char>(input.front()))) {
    input.remove_prefix(1);
  }
  while (!input.empty() && is_c0_control_or_space(static_cast<unsigned char>(input.back()))) {
    input.remove_suffix(1);
  }
  // 2. Remove all ASCII tab or newline from input (copying only when there is one).
  if (TabOrNewline::any_in(input)) {
    cleaned_.reserve(input.size());
    for (char ch : input) {
      if (!TabOrNewline::contains(static_cast<unsigned char>(ch))) cleaned_.push_back(ch);
    }
    input = cleaned_;
  }
  input_ = input;
  href_.reserve(input.size() + 16);
}

// Sets url's scheme to what href_ holds and appends ":".
void Parser::set_scheme() {
  const SchemeInfo info = scheme_info(href_);
  special_ = info.special;
  file_ = info.file;
  default_port_ = info.default_port;
  scheme_end_ = href_.size();
  href_.push_back(':');
  username_end_ = host_start_ = host_end_ = port_end_ = path_start_ = href_.size();
}

// Makes href_ the base's serialisation up to `end` (a component boundary), with its offsets. The
// callers only do this when url's scheme is the base's scheme.
void Parser::copy_base_prefix(std::uint32_t end) {
  href_.assign(base_->href_, 0, end);
  scheme_end_ = base_->scheme_end_;
  const SchemeInfo info = scheme_info(base_->scheme());
  special_ = info.special;
  file_ = info.file;
  default_port_ = info.default_port;
  username_end_ = std::min(base_->username_end_, end);
  host_start_ = std::min(base_->host_start_, end);
  host_end_ = std::min(base_->host_end_, end);
  port_end_ = std::min(base_->port_end_, end);
  path_start_ = port_end_;
}

// Sets url's username, password, host and port to the base's.
void Parser::copy_base_authority() {
  copy_base_prefix(base_->port_end_);
  host_kind_ = base_->host_kind_;
  port_ = base_->port_;
}

// Sets url's path to a clone of the base's path and url's query to the base's query.
void Parser::copy_base_path_and_query() {
  href_.append(base_->href_, base_->path_start_, base_->query_end_ - base_->path_start_);
  opaque_path_ = base_->opaque_path_;
  path_end_ = path_start_ + (base_->path_end_ - base_->path_start_);
  has_query_ = base_->has_query_;
  query_end_ = href_.size();
}

void Parser::begin_authority() {
  href_.append("//");
  username_end_ = host_start_ = href_.size();
}

// Sets url's host to the empty string (file URLs).
void Parser::set_empty_host() {
  begin_authority();
  host_end_ = port_end_ = path_start_ = href_.size();
  host_kind_ = HostKind::kEmpty;
}

// Sets url's query to the empty string and state to query state.
void Parser::begin_query() {
  path_end_ = href_.size();
  href_.push_back('?');
  has_query_ = true;
  state_ = State::kQuery;
}

// Sets url's fragment to the empty string and state to fragment state.
void Parser::begin_fragment() {
  if (!has_query_) path_end_ = href_.size();
  query_end_ = href_.size();
  href_.push_back('#');
  has_fragment_ = true;
  state_ = State::kFragment;
}

// If c is "?", sets url's query to the empty string and state to query state; if c is "#", sets
// url's fragment to the empty string and state to fragment state. Returns whether it was either.
inline bool Parser::begin_query_or_fragment() {
  if (c() == '?') {
    begin_query();
  } else if (c() == '#') {
    begin_fragment();
  } else {
    return false;
  }
  return true;
}

// After taking the base's path and query: "?" replaces the query with the empty string, "#" keeps
// it and begins the fragment. Any other code point sets url's query to null and returns true, for
// the caller to continue the path from c.
inline bool Parser::path_continues_after_base() {
  if (c() == '?') href_.resize(path_end_);
  if (begin_query_or_fragment() || c() == kEof) return false;
  href_.resize(path_end_);
  has_query_ = false;
  return true;
}

// https://url.spec.whatwg.org/#shorten-a-urls-path
void Parser::shorten_path() {
  // 2. If url's scheme is "file", path's size is 1, and path[0] is a normalized Windows drive
  //    letter, then return.
  //    (The path is then exactly "/" and two code points.)
  if (file_ && href_.size() - path_start_ == 3 &&
      is_normalized_windows_drive_letter(std::string_view(href_).substr(path_start_ + 1))) {
    return;
  }
  // 3. Remove path's last item, if any (the path is at the end of href_).
  const std::size_t last_slash = std::string_view(href_).substr(path_start_).rfind('/');
  if (last_slash != std::string_view::npos) href_.resize(path_start_ + last_slash);
}

// The length of the scheme when the input begins with "http" or "https" (the schemes of nearly
// every address) in lower case, "://" and a byte that is neither "/" nor "\\"; else 0. From the
// scheme start state, such an input reaches the authority state at that byte, whatever the base:
// the scheme state, then the special authority slashes state or (with a base of the same scheme)
// the special relative or authority state, and the special authority ignore slashes state
// (https://url.spec.whatwg.org/#scheme-state, #special-authority-slashes-state,
// #special-relative-or-authority-state, #special-authority-ignore-slashes-state).
std::size_t Parser::http_scheme_length() const {
  const std::size_t colon = input_.starts_with("https://")  ? 5
                            : input_.starts_with("http://") ? 4
                                                            : 0;
  const std::size_t host_start = colon + 3;
  if (colon == 0 || host_start == input_.size() || input_[host_start] == '/' ||
      input_[host_start] == '\\') {
    return 0;
  }
  return colon;
}

// For an input that http_scheme_length() accepts: sets url's scheme to its first `colon` bytes
// and begins the authority after "//", as set_scheme() and begin_authority() would.
void Parser::begin_http_url(std::size_t colon) {
  href_.assign(input_.data(), colon + 3);
  special_ = true;
  file_ = false;
  default_port_ = colon == 5 ? 443 : 80;
  scheme_end_ = colon;
  username_end_ = host_start_ = colon + 3;
}

// Takes the states before the authority state at once for an input that http_scheme_length()
// accepts (most of those the common shape leaves to the state machine).
void Parser::begin_http_authority() {
  const std::size_t colon = http_scheme_length();
  if (colon == 0) return;
  begin_http_url(colon);
  state_ = State::kAuthority;
  pointer_ = static_cast<std::ptrdiff_t>(colon + 3);
}

// The shape of most addresses: a special scheme other than "file", in lower case, "//", a host
// without credentials, perhaps a port, then a path, query and fragment in which nothing is
// encoded, no "\" stands for "/" and no segment is a dot segment. Through the state machine they
// are copied byte for byte apart from the host and port, so they are checked in one pass here and
// copied whole; the result is the same (fuzz/url_check.cpp compares the two). Returns false, with
// nothing changed but what the state machine writes again, for any other input, the state
// machine's failures included. `colon` is http_scheme_length(), not 0.
bool Parser::parse_common_shape(std::size_t colon) {
  const std::size_t host_start = colon + 3;
  // Authority and host states: a host written as an ASCII domain, which ends at the first
  // byte that may not be in one: ":" or the end of the authority (not "@" of credentials, a
  // bracket of an IPv6 address, "\", "%" or a byte of a non-ASCII code point).
  const std::size_t host_end = detail::ForbiddenDomainOrNonAsciiByte::find(input_, host_start);
  if (host_end == host_start) return false;
  std::size_t port_end = host_end;
  std::uint32_t port = 0;
  if (host_end < input_.size() && input_[host_end] == ':') {
    // Port state: at least one digit, at most 65535.
    for (port_end = host_end + 1;
         port_end < input_.size() && is_ascii_digit(static_cast<unsigned char>(input_[port_end]));
         ++port_end) {
      port = port * 10 + static_cast<std::uint32_t>(input_[port_end] - '0');
      if (port > 0xFFFF) return false;
    }
    if (port_end == host_end + 1) return false;
  }
  // Path start and path states: the authority ended at "/" or where the path would (a special URL's
  // path is then "/"), and the path holds neither a byte to encode nor "\" (SpecialPathStop), nor
  // a dot segment; it ends at "?", "#" or EOF.
  const bool path_written = port_end < input_.size() && input_[port_end] == '/';
  if (!path_written && port_end < input_.size() && input_[port_end] != '?' &&
      input_[port_end] != '#') {
    return false;
  }
  const std::size_t path_end = SpecialPathStop::find(input_, port_end);
  if (path_end < input_.size() && input_[path_end] != '?' && input_[path_end] != '#') return false;
  for (std::size_t dot = DotOrPercent::find(input_, port_end); dot < path_end;
       dot = DotOrPercent::find(input_, dot + 1)) {
    if (input_[dot - 1] == '/') return false;
  }
  // Query state: nothing to encode up to "#" or EOF (the special-query set holds "#").
  std::size_t query_end = path_end;
  if (path_end < input_.size() && input_[path_end] == '?') {
    query_end = detail::SpecialQuerySet::find(input_, path_end + 1);
    if (query_end < input_.size() && input_[query_end] != '#') return false;
  }
  // Fragment state: nothing to encode.
  if (query_end < input_.size() &&
      detail::FragmentSet::find(input_, query_end + 1) != input_.size()) {
    return false;
  }

  // The record: scheme and "//", the host as the host parser writes it, the port unless it is the
  // scheme's default, then the rest as it is.
  href_.reserve(input_.size() + 16);
  begin_http_url(colon);
  const detail::HostResult host =
      detail::append_ascii_domain(href_, input_.substr(host_start, host_end - host_start));
  if (host.error) {
    href_.clear();
    return false;
  }
  host_end_ = href_.size();
  host_kind_ = host.kind;
  if (port_end != host_end && static_cast<int>(port) != default_port_) {
    port_ = static_cast<std::uint16_t>(port);
    href_.push_back(':');
    href_.append(std::to_string(port));
  }
  port_end_ = path_start_ = href_.size();
  if (!path_written) href_.push_back('/');
  const std::size_t rest_start = href_.size();
  href_.append(input_.data() + port_end, input_.size() - port_end);
  // The "?" and "#" are where they are in the input, moved by what was written before.
  if (path_end < input_.size()) {
    path_end_ = rest_start + (path_end - port_end);
    has_query_ = input_[path_end] == '?';
  }
  if (query_end < input_.size()) {
    query_end_ = rest_start + (query_end - port_end);
    has_fragment_ = true;
  }
  return true;
}

ParseResult Parser::run(Shortcut shortcut) {
  // The common shape holds no byte that preparing the input would remove.
  const std::size_t colon = shortcut == Shortcut::kAllowed ? http_scheme_length() : 0;
  if (colon == 0 || !parse_common_shape(colon)) {
    prepare_input();
    // Prepared, the input may hold a slash after "//" that a tab or newline hid, so the check
    // is made again on it.
    if (colon != 0) begin_http_authority();
    if (const std::optional<ParseError> error = run_states()) return *error;
  }
  if (href_.size() >= std::numeric_limits<std::uint32_t>::max()) return ParseError::kOverflow;
  return finish();
}

std::optional<ParseError> Parser::run_states() {
  // Keep running the state machine; after each run, stop if pointer points to EOF, else advance.
  for (;; ++pointer_) {
    std::optional<ParseError> error;
    switch (state_) {
      case State::kSchemeStart:
        // 1. If c is an ASCII alpha, append c, lowercased, to buffer, and set state to scheme
        // state.
        //    The scheme state runs at once from c, appending it with the rest of the scheme.
        if (c() != kEof && is_ascii_alpha(static_cast<unsigned char>(c()))) {
          state_ = State::kScheme;
          scheme_state();
        } else {
          // 2. Otherwise, set state to no scheme state and decrease pointer by 1.
          state_ = State::kNoScheme;
          --pointer_;
        }
        break;
      case State::kScheme:
        scheme_state();
        break;
      case State::kNoScheme:
        error = no_scheme_state();
        break;
      case State::kSpecialRelativeOrAuthority:
        // 1. If c is "/" and remaining starts with "/", ignore slashes after the next one.
        if (c() == '/' && remaining().starts_with('/')) {
          state_ = State::kSpecialAuthorityIgnoreSlashes;
          ++pointer_;
        } else {
          // 2. Otherwise, set state to relative state and decrease pointer by 1.
          state_ = State::kRelative;
          --pointer_;
        }
        break;
      case State::kPathOrAuthority:
        // 1. If c is "/", then set state to authority state.
        if (c() == '/') {
          state_ = State::kAuthority;
          begin_authority();
        } else {
          // 2. Otherwise, set state to path state, and decrease pointer by 1.
          state_ = State::kPath;
          --pointer_;
        }
        break;
      case State::kRelative:
        relative_state();
        break;
      case State::kRelativeSlash:
        relative_slash_state();
        break;
      case State::kSpecialAuthoritySlashes:
        // 1. If c is "/" and remaining starts with "/", skip the second one too.
        state_ = State::kSpecialAuthorityIgnoreSlashes;
        if (c() == '/' && remaining().starts_with('/')) {
          ++pointer_;
        } else {
          // 2. Otherwise, decrease pointer by 1.
          --pointer_;
        }
        break;
      case State::kSpecialAuthorityIgnoreSlashes:
        // 1. If c is neither "/" nor "\", set state to authority state and decrease pointer by 1.
        // 2. Otherwise, ignore the slash.
        if (c() != '/' && c() != '\\') {
          state_ = State::kAuthority;
          begin_authority();
          --pointer_;
        }
        break;
      case State::kAuthority:
        error = authority_state();
        break;
      case State::kPort:
        error = port_state();
        break;
      case State::kFile:
        file_state();
        break;
      case State::kFileSlash:
        file_slash_state();
        break;
      case State::kFileHost:
        error = file_host_state();
        break;
      case State::kPathStart:
        path_start_state();
        break;
      case State::kPath:
        path_state();
        break;
      case State::kOpaquePath:
        opaque_path_state();
        break;
      case State::kQuery:
        query_state();
        break;
      case State::kFragment:
        fragment_state();
        break;
    }
    if (error) return error;
    if (pointer_ >= static_cast<std::ptrdiff_t>(input_.size())) return std::nullopt;
  }
}

// https://url.spec.whatwg.org/#scheme-state
void Parser::scheme_state() {
  // 1. Append ASCII alphanumerics, "+", "-" and "." to buffer, lowercased.
  const auto start = static_cast<std::size_t>(pointer_);
  std::size_t end = start;
  while (end < input_.size() && kSchemeBytes[static_cast<unsigned char>(input_[end])]) ++end;
  detail::append_ascii_lowercase(href_, input_.substr(start, end - start));
  pointer_ = static_cast<std::ptrdiff_t>(end);
  if (c() == ':') {
    // 2. c is ":": set url's scheme to buffer.
    set_scheme();
    if (file_) {
      // 2.4. If url's scheme is "file", set state to file state.
      state_ = State::kFile;
    } else if (special_ && base_ != nullptr && base_->scheme() == scheme()) {
      // 2.5. Special with a base of the same scheme: special relative or authority state.
      state_ = State::kSpecialRelativeOrAuthority;
    } else if (special_) {
      // 2.6. Otherwise, if url is special, set state to special authority slashes state.
      state_ = State::kSpecialAuthoritySlashes;
    } else if (remaining().starts_with('/')) {
      // 2.7. Remaining starts with "/": path or authority state, and increase pointer by 1.
      state_ = State::kPathOrAuthority;
      ++pointer_;
    } else {
      // 2.8. Otherwise, set url's path to the empty string and set state to opaque path state.
      opaque_path_ = true;
      state_ = State::kOpaquePath;
    }
    return;
  }
  // 3. Otherwise: buffer to the empty string, no scheme state, and start over.
  href_.clear();
  state_ = State::kNoScheme;
  pointer_ = -1;
}

// https://url.spec.whatwg.org/#no-scheme-state
std::optional<ParseError> Parser::no_scheme_state() {
  // 1. If base is null, or base has an opaque path and c is not "#", return failure.
  if (base_ == nullptr) return ParseError::kRelativeUrlWithoutBase;
  if (base_->opaque_path_ && c() != '#') return ParseError::kRelativeUrlWithCannotBeABaseBase;
  if (base_->opaque_path_) {
    // 2. Take the base's scheme, path and query, set fragment to "" and go to fragment state.
    copy_base_prefix(base_->port_end_);
    copy_base_path_and_query();
    begin_fragment();
  } else if (base_->scheme() != "file") {
    // 3. Otherwise, if base's scheme is not "file", relative state, and decrease pointer by 1.
    state_ = State::kRelative;
    --pointer_;
  } else {
    // 4. Otherwise, set state to file state and decrease pointer by 1.
    state_ = State::kFile;
    --pointer_;
  }
  return std::nullopt;
}

// https://url.spec.whatwg.org/#relative-state
void Parser::relative_state() {
  // 1. Set url's scheme to base's scheme.
  copy_base_prefix(base_->scheme_end_ + 1);
  // 2-3. If c is "/" (or "\" in a special URL), set state to relative slash state.
  if (is_special_slash(c())) {
    state_ = State::kRelativeSlash;
    return;
  }
  // 4. Otherwise, take the base's credentials, host, port, path and query.
  copy_base_authority();
  copy_base_path_and_query();
  // 4.1. If c is "?", set url's query to the empty string, and state to query state.
  // 4.2. If c is "#", set url's fragment to the empty string and state to fragment state.
  if (path_continues_after_base()) {
    // 4.3. Otherwise: query to null, shorten url's path, path state, decrease pointer by 1.
    shorten_path();
    state_ = State::kPath;
    --pointer_;
  }
}

// https://url.spec.whatwg.org/#relative-slash-state
void Parser::relative_slash_state() {
  if (special_ && (c() == '/' || c() == '\\')) {
    // 1. Special and c is "/" or "\": special authority ignore slashes state.
    state_ = State::kSpecialAuthorityIgnoreSlashes;
  } else if (c() == '/') {
    // 2. Otherwise, if c is "/", set state to authority state.
    state_ = State::kAuthority;
    begin_authority();
  } else {
    // 3. Otherwise, take the base's credentials, host and port; path state; decrease pointer by 1.
    copy_base_authority();
    state_ = State::kPath;
    --pointer_;
  }
}

// https://url.spec.whatwg.org/#authority-state and https://url.spec.whatwg.org/#host-state
// Reads the whole authority at once: everything before its last "@" is credentials, and the host
// runs from there to the first ":" outside brackets or the end of the authority.
std::optional<ParseError> Parser::authority_state() {
  auto end = static_cast<std::size_t>(pointer_);
  std::ptrdiff_t last_at = -1;
  std::size_t colon = std::string_view::npos;
  bool inside_brackets = false;
  for (;; ++end) {
    end = AuthorityByte::find(input_, end);
    if (end == input_.size()) break;
    const auto byte = static_cast<unsigned char>(input_[end]);
    if (ends_authority(byte)) break;
    if (byte == '@') {
      // The host state begins again after each "@".
      last_at = static_cast<std::ptrdiff_t>(end);
      colon = std::string_view::npos;
      inside_brackets = false;
    } else if (byte == ':') {
      if (!inside_brackets && colon == std::string_view::npos) colon = end;
    } else if (byte == '[' || byte == ']') {
      inside_brackets = byte == '[';
    }
  }
  if (last_at >= 0) {
    // 1. c is "@": each earlier "@" becomes "%40"; the first ":" starts the password. Both are in
    //    the userinfo percent-encode set, so encoding the whole run does it.
    const std::string_view credentials = input_.substr(
        static_cast<std::size_t>(pointer_), static_cast<std::size_t>(last_at - pointer_));
    const std::size_t password = credentials.find(':');
    detail::append_percent_encoded<detail::UserinfoSet>(href_, credentials.substr(0, password));
    username_end_ = href_.size();
    if (password != std::string_view::npos && password + 1 < credentials.size()) {
      href_.push_back(':');
      detail::append_percent_encoded<detail::UserinfoSet>(href_, credentials.substr(password + 1));
    }
    if (href_.size() > host_start_) href_.push_back('@');
    host_start_ = href_.size();
    // 2.1. If atSignSeen is true and buffer is the empty string, host-missing: return failure.
    if (static_cast<std::size_t>(last_at) + 1 == end) return ParseError::kEmptyHost;
  }
  // 2.2. Go back to the start of the host: host state.
  const std::size_t host_start =
      last_at >= 0 ? static_cast<std::size_t>(last_at) + 1 : static_cast<std::size_t>(pointer_);
  const bool port_follows = colon != std::string_view::npos;
  const std::size_t host_end = port_follows ? colon : end;
  pointer_ = static_cast<std::ptrdiff_t>(host_end);
  return host(input_.substr(host_start, host_end - host_start), port_follows);
}

// https://url.spec.whatwg.org/#host-state, from step 2 on, with the buffer read.
std::optional<ParseError> Parser::host(std::string_view buffer, bool port_follows) {
  // 2.1 / 3.2. An empty host is a failure before a port, and in a special URL.
  if (buffer.empty() && (port_follows || special_)) return ParseError::kEmptyHost;
  // 2.3-2.5 / 3.4-3.5. Host-parse buffer with isOpaque set to url is not special.
  const detail::HostResult host = detail::append_host(
      href_, buffer, special_ ? detail::HostSyntax::kSpecial : detail::HostSyntax::kOpaque);
  if (host.error) return host.error;
  host_kind_ = host.kind;
  host_end_ = port_end_ = path_start_ = href_.size();
  if (port_follows) {
    // 2.5. Set state to port state.
    state_ = State::kPort;
  } else {
    // 3.1, 3.5. Decrease pointer by 1 and set state to path start state.
    state_ = State::kPathStart;
    --pointer_;
  }
  return std::nullopt;
}

// https://url.spec.whatwg.org/#port-state
std::optional<ParseError> Parser::port_state() {
  // 1. Collect ASCII digits.
  const std::ptrdiff_t start = pointer_;
  std::uint32_t port = 0;
  for (; c() != kEof && is_ascii_digit(static_cast<unsigned char>(c())); ++pointer_) {
    // 2.1.2. If port is greater than 2^16 - 1, port-out-of-range: return failure.
    port = port * 10 + static_cast<std::uint32_t>(c() - '0');
    if (port > 0xFFFF) return ParseError::kInvalidPort;
  }
  // 3. Anything else than the end of the authority is port-invalid: return failure.
  if (!ends_authority(c())) return ParseError::kInvalidPort;
  // 2.1.3. Set url's port to null if it is the scheme's default port, else to port.
  if (pointer_ > start && static_cast<int>(port) != default_port_) {
    port_ = static_cast<std::uint16_t>(port);
    href_.push_back(':');
    href_.append(std::to_string(port));
  }
  port_end_ = path_start_ = href_.size();
  // 2.3. Set state to path start state and decrease pointer by 1.
  state_ = State::kPathStart;
  --pointer_;
  return std::nullopt;
}

// https://url.spec.whatwg.org/#file-state
void Parser::file_state() {
  // 1. Set url's scheme to "file".
  href_.assign("file");
  set_scheme();
  if (c() == '/' || c() == '\\') {
    // 3. If c is "/" or "\", set state to file slash state.
    state_ = State::kFileSlash;
  } else if (base_ != nullptr && base_->scheme() == "file") {
    // 4.1. Take the base's host, path and query.
    copy_base_authority();
    copy_base_path_and_query();
    // 4.2. If c is "?", set url's query to the empty string and state to query state.
    // 4.3. If c is "#", set url's fragment to the empty string and state to fragment state.
    if (path_continues_after_base()) {
      // 4.4. Query to null; shorten the path unless a drive letter starts here, then the path
      //      is emptied; path state, and decrease pointer by 1.
      if (!starts_with_windows_drive_letter(from_pointer())) {
        shorten_path();
      } else {
        href_.resize(path_start_);
      }
      state_ = State::kPath;
      --pointer_;
    }
  } else {
    // 2, 5. Set url's host to the empty string; path state, and decrease pointer by 1.
    set_empty_host();
    state_ = State::kPath;
    --pointer_;
  }
}

// https://url.spec.whatwg.org/#file-slash-state
void Parser::file_slash_state() {
  // 1. If c is "/" or "\", set state to file host state.
  if (c() == '/' || c() == '\\') {
    state_ = State::kFileHost;
    return;
  }
  // 2.1. With a file base: take its host, and its drive letter unless one starts here.
  if (base_ != nullptr && base_->scheme() == "file") {
    copy_base_authority();
    const std::string_view base_path =
        std::string_view(base_->href_)
            .substr(base_->path_start_, base_->path_end_ - base_->path_start_);
    const std::string_view base_first =
        base_path.empty() ? base_path : base_path.substr(1, base_path.find('/', 1) - 1);
    if (!starts_with_windows_drive_letter(from_pointer()) &&
        is_normalized_windows_drive_letter(base_first)) {
      href_.push_back('/');
      href_.append(base_first);
    }
  } else {
    set_empty_host();
  }
  // 2.2. Set state to path state, and decrease pointer by 1.
  state_ = State::kPath;
  --pointer_;
}

// https://url.spec.whatwg.org/#file-host-state
std::optional<ParseError> Parser::file_host_state() {
  const std::ptrdiff_t start = pointer_;
  while (c() != kEof && c() != '/' && c() != '\\' && c() != '?' && c() != '#') ++pointer_;
  const std::string_view buffer =
      input_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(pointer_ - start));
  if (is_windows_drive_letter(buffer)) {
    // 1.1. A drive letter is not a host: path state, which reads the buffer again.
    set_empty_host();
    state_ = State::kPath;
    pointer_ = start - 1;
    return std::nullopt;
  }
  begin_authority();
  if (!buffer.empty()) {
    // 1.3. Host-parse buffer; "localhost" becomes the empty host.
    const std::size_t host_start = href_.size();
    const detail::HostResult host =
        detail::append_host(href_, buffer, detail::HostSyntax::kSpecial);
    if (host.error) return host.error;
    host_kind_ = host.kind;
    if (std::string_view(href_).substr(host_start) == "localhost") href_.resize(host_start);
  }
  // 1.2. An empty buffer is the empty host.
  if (href_.size() == host_start_) host_kind_ = HostKind::kEmpty;
  host_end_ = port_end_ = path_start_ = href_.size();
  // Set state to path start state (pointer was left on c, which path start reads).
  state_ = State::kPathStart;
  --pointer_;
  return std::nullopt;
}

// https://url.spec.whatwg.org/#path-start-state
void Parser::path_start_state() {
  if (special_) {
    // 1. Special: path state; if c is neither "/" nor "\", decrease pointer by 1.
    state_ = State::kPath;
    if (c() != '/' && c() != '\\') --pointer_;
  } else if (begin_query_or_fragment()) {
    // 2. If c is "?", set url's query to the empty string and state to query state.
    // 3. If c is "#", set url's fragment to the empty string and state to fragment state.
  } else if (c() != kEof) {
    // 4. Otherwise: path state; if c is not "/", decrease pointer by 1.
    state_ = State::kPath;
    if (c() != '/') --pointer_;
  }
}

// https://url.spec.whatwg.org/#path-state
// One run reads the whole path, segment by segment (the Standard's runs of this state between
// slashes); each segment is written after its "/" and removed again when it is a dot segment.
void Parser::path_state() {
  if (!file_ && copy_plain_segments()) {
    begin_query_or_fragment();
    return;
  }
  while (true) {
    href_.push_back('/');
    const std::size_t segment_start = href_.size();
    // 2. Percent-encode each code point of the segment with the path percent-encode set.
    const auto start = static_cast<std::size_t>(pointer_);
    const std::size_t end = component_end(start);
    detail::append_percent_encoded<detail::PathSet>(href_, input_.substr(start, end - start));
    pointer_ = static_cast<std::ptrdiff_t>(end);
    // 1. At EOF, "/", "\" (special), "?" or "#":
    const std::string_view buffer = std::string_view(href_).substr(segment_start);
    const bool slash_follows = is_special_slash(c());
    if (buffer.size() <= 6 && is_double_dot_segment(buffer)) {
      // 1.2. Double dot: shorten url's path; keep an empty last segment unless a slash follows.
      href_.resize(segment_start - 1);
      shorten_path();
      if (!slash_follows) href_.push_back('/');
    } else if (buffer.size() <= 3 && is_single_dot_segment(buffer)) {
      // 1.3. Single dot: drop it; keep an empty last segment unless a slash follows.
      href_.resize(segment_start - 1);
      if (!slash_follows) href_.push_back('/');
    } else if (file_ && segment_start - 1 == path_start_ && is_windows_drive_letter(buffer)) {
      // 1.4.1. A file URL's first segment that is a drive letter gets ":" as its second code point.
      href_[segment_start + 1] = ':';
    }
    if (!slash_follows) break;
    ++pointer_;
  }
  // 1.6. If c is "?", set url's query to the empty string and state to query state.
  // 1.7. If c is "#", set url's fragment to the empty string and state to fragment state.
  begin_query_or_fragment();
}

// Most paths are segments that need no encoding and are no dot segments, which the path state
// writes as they are, each after a "/": they are copied from the input in one piece. Returns
// true when that was the whole path (pointer then on its end); otherwise copies the segments
// before the first that needs the segment loop and leaves pointer on it. Not for file URLs,
// whose first segment may be a drive letter.
bool Parser::copy_plain_segments() {
  const auto start = static_cast<std::size_t>(pointer_);
  const std::size_t i =
      special_ ? SpecialPathStop::find(input_, start) : detail::PathSet::find(input_, start);
  // A segment that begins with "." or "%" may be a dot segment: the segment loop looks at those.
  for (std::size_t dot = DotOrPercent::find(input_, start); dot < i;
       dot = DotOrPercent::find(input_, dot + 1)) {
    if (dot == start || input_[dot - 1] == '/') return false;
  }
  if (i == input_.size() || input_[i] == '?' || input_[i] == '#') {
    href_.push_back('/');
    href_.append(input_, start, i - start);
    pointer_ = static_cast<std::ptrdiff_t>(i);
    return true;
  }
  // The segments before the one that holds the byte to encode or the backslash.
  const std::size_t slash = input_.substr(start, i - start).rfind('/');
  if (slash != std::string_view::npos) {
    href_.push_back('/');
    href_.append(input_, start, slash);
    pointer_ = static_cast<std::ptrdiff_t>(start + slash + 1);
  }
  return false;
}

// https://url.spec.whatwg.org/#cannot-be-a-base-url-path-state
void Parser::opaque_path_state() {
  const std::size_t start = static_cast<std::size_t>(pointer_);
  const std::size_t end = detail::ByteSet<'?', '#'>::find(input_, start);
  // 3. A space right before "?" or "#" is written "%20" so the path cannot end in a space.
  std::size_t body_end = end;
  if (end > start && end < input_.size() && input_[end - 1] == ' ') --body_end;
  // 4. UTF-8 percent-encode c using the C0 control percent-encode set and append it to url's path.
  detail::append_percent_encoded<detail::C0ControlSet>(href_,
                                                       input_.substr(start, body_end - start));
  if (body_end != end) href_.append("%20");
  pointer_ = static_cast<std::ptrdiff_t>(end);
  // 1. If c is "?", set url's query to the empty string and state to query state.
  // 2. If c is "#", set url's fragment to the empty string and state to fragment state.
  begin_query_or_fragment();
}

// https://url.spec.whatwg.org/#query-state
void Parser::query_state() {
  // 2.1-2.2. Percent-encode the query with the (special-)query percent-encode set, which holds
  //          "#", so the runs that need no encoding end at the fragment too.
  const std::size_t end =
      special_ ? append_query<detail::SpecialQuerySet>() : append_query<detail::QuerySet>();
  pointer_ = static_cast<std::ptrdiff_t>(end);
  // 2.4. If c is "#", set url's fragment to the empty string and state to fragment state.
  if (c() == '#') begin_fragment();
}

// Appends the query from pointer on, percent-encoded with `Set`, and returns the index of the
// "#" or EOF that ends it.
template <typename Set>
std::size_t Parser::append_query() {
  auto i = static_cast<std::size_t>(pointer_);
  while (true) {
    const std::size_t run = Set::find(input_, i);
    href_.append(input_.data() + i, run - i);
    if (run == input_.size() || input_[run] == '#') return run;
    i = detail::append_encoded_code_point(href_, input_, run, detail::SpaceAsPlus::kNo);
  }
}

// https://url.spec.whatwg.org/#fragment-state
void Parser::fragment_state() {
  // 1. UTF-8 percent-encode each code point with the fragment percent-encode set.
  const auto start = static_cast<std::size_t>(pointer_);
  if (start < input_.size()) {
    detail::append_percent_encoded<detail::FragmentSet>(href_, input_.substr(start));
  }
  pointer_ = static_cast<std::ptrdiff_t>(input_.size());
}

// Closes the path, query and fragment and hands the record over.
Url Parser::finish() {
  if (!has_query_ && !has_fragment_) path_end_ = href_.size();
  if (!has_fragment_) query_end_ = href_.size();
  // https://url.spec.whatwg.org/#url-serializing step 3: a null host and a path that starts with
  // an empty segment get "/." so the path does not read as a host.
  if (host_kind_ == HostKind::kNone && !opaque_path_ && path_end_ - path_start_ >= 2 &&
      href_.compare(path_start_, 2, "//") == 0) {
    href_.insert(path_start_, "/.");
    path_start_ += 2;
    path_end_ += 2;
    query_end_ += 2;
  }
  Url url;
  url.href_ = std::move(href_);
  url.scheme_end_ = static_cast<std::uint32_t>(scheme_end_);
  url.username_end_ = static_cast<std::uint32_t>(username_end_);
  url.host_start_ = static_cast<std::uint32_t>(host_start_);
  url.host_end_ = static_cast<std::uint32_t>(host_end_);
  url.port_end_ = static_cast<std::uint32_t>(port_end_);
  url.path_start_ = static_cast<std::uint32_t>(path_start_);
  url.path_end_ = static_cast<std::uint32_t>(path_end_);
  url.query_end_ = static_cast<std::uint32_t>(query_end_);
  url.port_ = port_;
  url.host_kind_ = host_kind_;
  url.special_ = special_;
  url.opaque_path_ = opaque_path_;
  url.has_query_ = has_query_;
  url.has_fragment_ = has_fragment_;
  return url;
}

ParseResult parse(std::string_view input, const Url* base) {
  return Parser(input, base).run(Shortcut::kAllowed);
}

namespace detail {

ParseResult parse_with_state_machine(std::string_view input, const Url* base) {
  return Parser(input, base).run(Shortcut::kNone);
}

}  // namespace detail

}  // namespace vorlane::url
