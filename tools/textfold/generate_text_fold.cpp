// Generates the Unicode data behind the normalised keys that the moderation hold, names, hashtags
// and filter words compare, as one SQL migration (the backend) and one TypeScript module (the
// interface), so that both sides compare the same form.
//
//   text-fold-generate <migration.sql> <textFoldData.ts>
//
// The data comes from ICU (the system's libicu): its normalisation, case folding and character
// properties, and the confusables data of its spoof checker (UTS #39, the confusables.txt of the
// same Unicode version). A key is built code point by code point:
//   1. default-ignorable code points and combining marks are removed;
//   2. a Hangul syllable is split into its jamo (the algorithmic NFD, the same in every version);
//   3. every other code point is replaced by its key from the table: the fixed point of NFKD,
//      full case folding and the UTS #39 prototype, removing as in step 1.
// A text has two keys, which differ only in which of case folding and the prototype comes first.
// Folding first sees lower-case look-alikes and letter case (DIME is dime); the prototype first
// sees capital look-alikes (capital I is l, Cyrillic EN is H), which folding alone would turn into
// letters that look like nothing of the kind (i, a small capital H). Neither order alone catches
// both.
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using CodePoints = std::vector<UChar32>;
using Ranges = std::vector<std::pair<UChar32, UChar32>>;

constexpr UChar32 kMaxCodePoint = 0x10FFFF;
constexpr UChar32 kHangulFirst = 0xAC00;
constexpr UChar32 kHangulLast = 0xD7A3;
constexpr UChar32 kZwnj = 0x200C;
constexpr UChar32 kZwj = 0x200D;

void check(UErrorCode status, const char* what) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

bool is_surrogate(UChar32 c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

std::u16string to_utf16(const CodePoints& cps) {
  std::u16string out;
  for (UChar32 c : cps) {
    if (U_IS_BMP(c)) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      out.push_back(static_cast<char16_t>(U16_LEAD(c)));
      out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
  }
  return out;
}

CodePoints to_code_points(const std::u16string& s) {
  CodePoints out;
  for (int32_t i = 0; i < static_cast<int32_t>(s.size());) {
    UChar32 c;
    U16_NEXT(s.data(), i, static_cast<int32_t>(s.size()), c);
    out.push_back(c);
  }
  return out;
}

// Calls an ICU string function that writes into a buffer, growing the buffer once if needed.
std::u16string icu_string(const std::function<int32_t(UChar*, int32_t, UErrorCode*)>& call,
                          const char* what) {
  std::u16string out(16, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t len =
      call(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    out.assign(static_cast<size_t>(len), u'\0');
    status = U_ZERO_ERROR;
    len = call(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &status);
  }
  check(status, what);
  out.resize(static_cast<size_t>(len));
  return out;
}

class UnicodeSource {
 public:
  UnicodeSource() {
    UErrorCode status = U_ZERO_ERROR;
    nfkd_ = unorm2_getNFKDInstance(&status);
    check(status, "unorm2_getNFKDInstance");
    spoof_ = uspoof_open(&status);
    check(status, "uspoof_open");
  }
  ~UnicodeSource() { uspoof_close(spoof_); }
  UnicodeSource(const UnicodeSource&) = delete;
  UnicodeSource& operator=(const UnicodeSource&) = delete;

  CodePoints nfkd(UChar32 c) const {
    const std::u16string src = to_utf16({c});
    return to_code_points(icu_string(
        [&](UChar* dest, int32_t cap, UErrorCode* status) {
          return unorm2_normalize(nfkd_, reinterpret_cast<const UChar*>(src.data()),
                                  static_cast<int32_t>(src.size()), dest, cap, status);
        },
        "unorm2_normalize"));
  }

  static CodePoints case_fold(UChar32 c) {
    const std::u16string src = to_utf16({c});
    return to_code_points(icu_string(
        [&](UChar* dest, int32_t cap, UErrorCode* status) {
          return u_strFoldCase(dest, cap, reinterpret_cast<const UChar*>(src.data()),
                               static_cast<int32_t>(src.size()), U_FOLD_CASE_DEFAULT, status);
        },
        "u_strFoldCase"));
  }

  static std::string name(UChar32 c) {
    char buf[256];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t len = u_charName(c, U_UNICODE_CHAR_NAME, buf, sizeof buf, &status);
    check(status, "u_charName");
    return {buf, static_cast<size_t>(len)};
  }

  CodePoints prototype(UChar32 c) const {
    const std::u16string src = to_utf16({c});
    return to_code_points(icu_string(
        [&](UChar* dest, int32_t cap, UErrorCode* status) {
          return uspoof_getSkeleton(spoof_, 0, reinterpret_cast<const UChar*>(src.data()),
                                    static_cast<int32_t>(src.size()), dest, cap, status);
        },
        "uspoof_getSkeleton"));
  }

 private:
  const UNormalizer2* nfkd_ = nullptr;
  USpoofChecker* spoof_ = nullptr;
};

int8_t category(UChar32 c) {
  return u_charType(c);
}
bool has(UChar32 c, UProperty p) {
  return u_hasBinaryProperty(c, p) != 0;
}

// Invisible: what draws nothing and takes no room, the one definition behind every rule (the fold
// removes these, names refuse them): default-ignorables and format characters, except the format
// characters that draw a sign over the digits after them (prepended concatenation marks).
bool is_invisible(UChar32 c) {
  return has(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         (category(c) == U_FORMAT_CHAR && !has(c, UCHAR_PREPENDED_CONCATENATION_MARK));
}

// Removed: invisible code points, nonspacing and enclosing marks, and the few spacing marks that
// canonical reordering would move (the runtime never reorders, so no kept mark may need it).
bool is_removed(UChar32 c) {
  const int8_t gc = category(c);
  return is_invisible(c) || gc == U_NON_SPACING_MARK || gc == U_ENCLOSING_MARK ||
         (gc == U_COMBINING_SPACING_MARK && u_getCombiningClass(c) != 0);
}

bool is_hangul_syllable(UChar32 c) {
  return c >= kHangulFirst && c <= kHangulLast;
}

// The Latin letters and digits that symbols draw in a box, a circle or parentheses, as a regional
// indicator or a small capital (🅰, 🅐, 🇦, ᴀ, ⒜, ❶), which neither decomposition nor the
// confusables data map to that letter, or map with their enclosure (⒜ as "(a)"). The character
// name says which letter or digit each draws.
class NamedLetters {
 public:
  NamedLetters() {
    for (UChar32 c = 0; c <= kMaxCodePoint; ++c) {
      if (auto letters = from_name(c)) letters_.emplace(c, std::move(*letters));
    }
  }

  // The letters the code point draws, when its name says so and they are not the code point.
  std::optional<CodePoints> of(UChar32 c) const {
    const auto it = letters_.find(c);
    if (it == letters_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::optional<CodePoints> from_name(UChar32 c) const {
    if (is_surrogate(c)) return std::nullopt;
    const std::string name = UnicodeSource::name(c);
    std::smatch m;
    CodePoints out;
    if (std::regex_match(name, m, letter_)) {
      const bool small = m[1] == "SMALL" && !m[2].matched;
      out = {small ? u_tolower(m[3].str()[0]) : m[3].str()[0]};
    } else if (std::regex_match(name, m, regional_)) {
      out = {m[1].str()[0]};
    } else if (std::regex_match(name, m, digit_)) {
      const auto at = std::find(std::begin(kDigits), std::end(kDigits), m[1].str());
      out = {static_cast<UChar32>('0' + (at - std::begin(kDigits)))};
    } else if (ublock_getCode(c) == UBLOCK_ENCLOSED_ALPHANUMERIC_SUPPLEMENT &&
               std::regex_match(name, m, abbreviation_)) {
      // The squared and circled abbreviations (🆗, 🆘) are their letters.
      const std::string letters = m[1];
      out.assign(letters.begin(), letters.end());
    }
    if (out.empty() || out == CodePoints{c}) return std::nullopt;
    return out;
  }

  static constexpr std::string_view kDigits[] = {"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                                 "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
  // The words of a name that say how a letter is drawn, not which letter it is.
  static constexpr const char* kShapes =
      "(?:(?:NEGATIVE|CROSSED|SQUARED|CIRCLED|DOUBLE|PARENTHESIZED|ITALIC|DINGBAT|SANS-SERIF|"
      "FULLWIDTH|SUPERSCRIPT|TORTOISE SHELL BRACKETED) )";

  const std::regex letter_{std::string("^") + kShapes +
                           "*LATIN (?:(CAPITAL|SMALL) )?LETTER (SMALL CAPITAL )?([A-Z])$"};
  const std::regex regional_{"^REGIONAL INDICATOR SYMBOL LETTER ([A-Z])$"};
  const std::regex digit_{std::string("^") + kShapes +
                          "+DIGIT (ZERO|ONE|TWO|THREE|FOUR|FIVE|SIX|SEVEN|EIGHT|NINE)$"};
  const std::regex abbreviation_{"^(?:(?:NEGATIVE|CROSSED) )*(?:SQUARED?|CIRCLED) ([A-Z]{2,})$"};
  std::unordered_map<UChar32, CodePoints> letters_;
};

// The keys of one code point under one order of the steps: the letter a symbol is named after, else
// compatibility decomposition first, then either case folding or the confusables prototype first,
// repeated to a fixed point, with removed code points dropped at every step.
class FoldTable {
 public:
  enum class Order { kFoldFirst, kPrototypeFirst };

  FoldTable(const UnicodeSource& source, const NamedLetters& named, Order order)
      : source_(source), named_(named), order_(order) {}

  const CodePoints& key(UChar32 c) {
    auto& slot = keys_[static_cast<size_t>(c)];
    if (!slot) slot = atoms(c);
    return *slot;
  }

 private:
  std::optional<CodePoints> route(UChar32 c) const {
    if (auto letters = named_.of(c)) return letters;
    const CodePoints folded = UnicodeSource::case_fold(c);
    const CodePoints prototype = source_.prototype(c);
    const CodePoints decomposed = source_.nfkd(c);
    const CodePoints* order[] = {&decomposed, &folded, &prototype};
    if (order_ == Order::kPrototypeFirst) std::swap(order[1], order[2]);
    for (const CodePoints* r : order) {
      if (*r != CodePoints{c}) return *r;
    }
    return std::nullopt;
  }

  // A route that leads back to a code point on the way (case folding and the prototype of a letter
  // pointing at each other) ends there: that code point is the atom.
  CodePoints atoms(UChar32 c) {
    if (keys_[static_cast<size_t>(c)]) return *keys_[static_cast<size_t>(c)];
    if (in_progress_[static_cast<size_t>(c)] || is_removed(c))
      return is_removed(c) ? CodePoints{} : CodePoints{c};
    const auto next = route(c);
    if (!next) return {c};
    in_progress_[static_cast<size_t>(c)] = true;
    CodePoints out;
    for (UChar32 x : *next) {
      const CodePoints a = atoms(x);
      out.insert(out.end(), a.begin(), a.end());
    }
    in_progress_[static_cast<size_t>(c)] = false;
    keys_[static_cast<size_t>(c)] = out;
    return out;
  }

  const UnicodeSource& source_;
  const NamedLetters& named_;
  Order order_;
  std::vector<std::optional<CodePoints>> keys_ =
      std::vector<std::optional<CodePoints>>(kMaxCodePoint + 1);
  std::vector<bool> in_progress_ = std::vector<bool>(kMaxCodePoint + 1);
};

Ranges ranges_of(const std::function<bool(UChar32)>& member) {
  Ranges out;
  for (UChar32 c = 0; c <= kMaxCodePoint; ++c) {
    if (is_surrogate(c) || !member(c)) continue;
    if (!out.empty() && out.back().second == c - 1) {
      out.back().second = c;
    } else {
      out.emplace_back(c, c);
    }
  }
  return out;
}

bool is_word_ascii(UChar32 c) {
  return c < 0x80 && (u_isalnum(c) || c == '_');
}

// The two regular-expression dialects: PostgreSQL's ARE (\uXXXX, \UXXXXXXXX) and JavaScript with
// the u flag (\u{X}). Every code point is escaped, so no class member is ever syntax.
enum class Dialect { kPostgres, kJavaScript };

std::string escape(UChar32 c, Dialect d) {
  char buf[16];
  if (d == Dialect::kJavaScript) {
    std::snprintf(buf, sizeof buf, "\\u{%X}", static_cast<unsigned>(c));
  } else if (c <= 0xFFFF) {
    std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
  } else {
    std::snprintf(buf, sizeof buf, "\\U%08X", static_cast<unsigned>(c));
  }
  return buf;
}

std::string members(const Ranges& ranges, Dialect d) {
  std::string out;
  for (auto [lo, hi] : ranges) {
    out += escape(lo, d);
    if (hi > lo) out += (hi > lo + 1 ? "-" : "") + escape(hi, d);
  }
  return out;
}

std::string klass(const Ranges& ranges, Dialect d) {
  return "[" + members(ranges, d) + "]";
}

// All data the runtime needs, in dialect-neutral form.
using KeyMap = std::vector<std::pair<UChar32, CodePoints>>;

struct FoldData {
  KeyMap map;           // code points whose key (case folding first) is not themselves
  KeyMap capitals_map;  // code points whose key with the prototype first differs from that
  Ranges removed;
  Ranges hash_signs;
  Ranges tag_chars;
  Ranges name_hidden;
  Ranges name_invisible;
  Ranges emoji;
  Ranges emoji_modifier;
  Ranges virama;
  Ranges joining_left;   // Joining_Type L or D
  Ranges joining_right;  // Joining_Type R or D
  Ranges joining_transparent;
};

// Symbols that draw nothing though they are neither spaces, marks nor ignorable.
constexpr UChar32 kBlankSymbols[] = {0x2800 /* BRAILLE PATTERN BLANK */,
                                     0x1D159 /* MUSICAL SYMBOL NULL NOTEHEAD */};

FoldData collect(FoldTable& folded, FoldTable& capitals) {
  FoldData data;
  for (UChar32 c = 0; c <= kMaxCodePoint; ++c) {
    if (is_surrogate(c) || is_removed(c) || is_hangul_syllable(c)) continue;
    const CodePoints& key = folded.key(c);
    if (key != CodePoints{c}) data.map.emplace_back(c, key);
    const CodePoints& capital_key = capitals.key(c);
    if (capital_key != key) data.capitals_map.emplace_back(c, capital_key);
  }
  const auto key_of = [&](UChar32 c) -> const CodePoints& { return folded.key(c); };

  data.removed = ranges_of(is_removed);
  data.hash_signs = ranges_of([&](UChar32 c) { return key_of(c) == CodePoints{'#'}; });
  // ASCII word characters are tag characters as typed; other characters when their key is made of
  // ASCII word characters only. ASCII punctuation never joins a tag, whatever it looks like.
  data.tag_chars = ranges_of([&](UChar32 c) {
    if (c < 0x80) return is_word_ascii(c);
    const CodePoints& k = key_of(c);
    return !is_removed(c) && !k.empty() && std::all_of(k.begin(), k.end(), is_word_ascii);
  });
  // Names refuse what is invisible, and controls, format characters and line breaks besides.
  const auto hidden = [](UChar32 c) {
    const int8_t gc = category(c);
    return is_invisible(c) || gc == U_CONTROL_CHAR || gc == U_FORMAT_CHAR ||
           gc == U_LINE_SEPARATOR || gc == U_PARAGRAPH_SEPARATOR;
  };
  data.name_hidden = ranges_of(hidden);
  data.name_invisible = ranges_of([&](UChar32 c) {
    const int8_t gc = category(c);
    return hidden(c) || has(c, UCHAR_WHITE_SPACE) || gc == U_SPACE_SEPARATOR ||
           gc == U_NON_SPACING_MARK || gc == U_ENCLOSING_MARK ||
           std::find(std::begin(kBlankSymbols), std::end(kBlankSymbols), c) !=
               std::end(kBlankSymbols);
  });
  data.emoji = ranges_of([](UChar32 c) { return has(c, UCHAR_EMOJI); });
  data.emoji_modifier = ranges_of([](UChar32 c) { return has(c, UCHAR_EMOJI_MODIFIER); });
  data.virama = ranges_of([](UChar32 c) { return u_getCombiningClass(c) == 9; });
  const auto joining = [](UChar32 c) { return u_getIntPropertyValue(c, UCHAR_JOINING_TYPE); };
  data.joining_left = ranges_of([&](UChar32 c) {
    return joining(c) == U_JT_LEFT_JOINING || joining(c) == U_JT_DUAL_JOINING;
  });
  data.joining_right = ranges_of([&](UChar32 c) {
    return joining(c) == U_JT_RIGHT_JOINING || joining(c) == U_JT_DUAL_JOINING;
  });
  data.joining_transparent = ranges_of([&](UChar32 c) { return joining(c) == U_JT_TRANSPARENT; });
  return data;
}

// Checks the facts the runtime relies on; a new ICU that breaks one must not silently change keys.
void verify(FoldTable& folded, FoldTable& capitals, const FoldData& data) {
  const auto fail = [](const std::string& what) {
    throw std::runtime_error("check failed: " + what);
  };
  const auto hex = [](UChar32 c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return std::string(buf);
  };
  for (UChar32 c = 0; c <= kMaxCodePoint; ++c) {
    if (is_surrogate(c)) continue;
    // Canonical reordering moves marks with a combining class; the runtime does not reorder.
    if (u_getCombiningClass(c) != 0 && !is_removed(c)) {
      fail("a reordered code point is kept: " + hex(c));
    }
    // Keys are fixed points: the key of a key is itself.
    for (FoldTable* table : {&folded, &capitals}) {
      for (UChar32 atom : table->key(c)) {
        if (table->key(atom) != CodePoints{atom}) fail("the key of " + hex(c) + " is not stable");
      }
    }
  }
  // Plain ASCII hashtags keep the boundaries they always had.
  for (UChar32 c = 0; c < 0x80; ++c) {
    if (!is_word_ascii(c)) continue;
    const CodePoints& k = folded.key(c);
    if (k.empty() || !std::all_of(k.begin(), k.end(), is_word_ascii))
      fail("the key of " + hex(c) + " leaves ASCII");
  }
  const Ranges bidi_controls = ranges_of([](UChar32 c) { return has(c, UCHAR_BIDI_CONTROL); });
  if (bidi_controls.empty()) fail("no bidi controls");
  // The fold and the name rule share one definition of invisible, and bidi controls are in it.
  for (auto [lo, hi] : bidi_controls) {
    for (UChar32 c = lo; c <= hi; ++c) {
      if (!is_invisible(c)) fail("a bidi control is not invisible: " + hex(c));
    }
  }
  if (data.map.empty()) fail("empty table");
}

std::string json_escape(const CodePoints& cps) {
  std::string out;
  for (char16_t u : to_utf16(cps)) {
    char buf[8];
    if (u >= 0x20 && u < 0x7F && u != '"' && u != '\\' && u != '\'') {
      out.push_back(static_cast<char>(u));
    } else {
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(u));
      out += buf;
    }
  }
  return out;
}

struct Patterns {
  std::string removed;
  std::string word_char;
  std::string hashtag;
  std::string name_hidden;
  std::string name_visible;
  std::string allowed_joiners;
};

Patterns patterns(const FoldData& data, Dialect d) {
  const std::string removed = klass(data.removed, d);
  const std::string tag = klass(data.tag_chars, d);
  const std::string selectors = klass({{0xFE0E, 0xFE0F}}, d);
  const std::string emoji = klass(data.emoji, d);
  const std::string modifier = klass(data.emoji_modifier, d);
  const std::string transparent = klass(data.joining_transparent, d);
  Patterns p;
  p.removed = removed;
  p.word_char = tag;
  // A hash sign, then 2 to 50 tag characters (as many as there are), with removed code points
  // allowed between and after them; the tag itself is the first group.
  p.hashtag = klass(data.hash_signs, d) + "((?:" + removed + "*" + tag + "){2,50}" + removed + "*)";
  p.name_hidden = klass(data.name_hidden, d);
  p.name_visible = "[^" + members(data.name_invisible, d) + "]";
  // The invisible code points that written text needs (RFC 5892 appendix A.1 and A.2 for the
  // joiners; emoji presentation selectors and emoji ZWJ sequences).
  p.allowed_joiners = "(?<=" + klass(data.virama, d) + ")[" + escape(kZwnj, d) + escape(kZwj, d) +
                      "]" + "|(?<=" + klass(data.joining_left, d) + transparent + "*)" +
                      escape(kZwnj, d) + "(?=" + transparent + "*" + klass(data.joining_right, d) +
                      ")" + "|(?<=" + emoji + modifier + "?)" + selectors + "|(?<=" + emoji +
                      modifier + "?" + selectors + "?)" + escape(kZwj, d) + "(?=" + emoji + ")";
  return p;
}

std::string version_line() {
  UVersionInfo icu;
  UVersionInfo unicode;
  u_getVersion(icu);
  u_getUnicodeVersion(unicode);
  char icu_text[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(icu, icu_text);
  std::ostringstream out;
  out << "ICU " << icu_text << ", Unicode " << int{unicode[0]} << '.' << int{unicode[1]};
  return out.str();
}

const char* const kLicence =
    "Derived from the Unicode Character Database and the UTS #39 confusables data as ICU ships "
    "them.\n"
    "Unicode data: Copyright (c) 1991-2022 Unicode, Inc., distributed under the Unicode License\n"
    "(https://www.unicode.org/license.txt), which permits use, copying and modification with this "
    "notice.";

std::string commented(const std::string& text, const std::string& prefix) {
  std::istringstream in(text);
  std::string line;
  std::string out;
  while (std::getline(in, line)) out += prefix + line + "\n";
  return out;
}

std::string header(const std::string& prefix) {
  return commented("Generated by tools/textfold/generate_text_fold.cpp from " + version_line() +
                       ". Do not edit: run the generator\n(see tools/textfold/README.md).\n" +
                       kLicence,
                   prefix);
}

std::string sql_literal(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'')
      out += "''";
    else
      out.push_back(c);
  }
  return out + "'";
}

std::string sql_constant(const std::string& name, const std::string& type, const std::string& value,
                         const std::string& comment) {
  return "-- " + comment + "\ncreate or replace function private." + name + "() returns " + type +
         "\nlanguage sql immutable parallel safe\nas $$ select " + value + "::" + type + " $$;\n\n";
}

std::string json_object(const KeyMap& map) {
  std::string out = "{";
  for (size_t i = 0; i < map.size(); ++i) {
    out += (i ? ",\n" : "\n") + std::string("\"") + json_escape({map[i].first}) + "\":\"" +
           json_escape(map[i].second) + "\"";
  }
  return out + "\n}";
}

std::string write_sql(const FoldData& data) {
  const Patterns p = patterns(data, Dialect::kPostgres);
  std::string out = header("-- ");
  out +=
      "\n-- The data of private.fold_keys (create_text_keys): constants only, so that\n"
      "-- everything built on them stays immutable. A new version of this file must be followed by "
      "a migration\n"
      "-- that rebuilds what stores keys (the name-key indexes, moderation_terms.term_key, the "
      "hashtag\n"
      "-- index).\n\n";
  out += sql_constant(
      "text_fold_map", "jsonb", sql_literal(json_object(data.map)),
      "Code point to its key (case folding before the confusables prototype), for every code\n"
      "-- point whose key is not itself.");
  out += sql_constant(
      "text_fold_capitals_map", "jsonb", sql_literal(json_object(data.capitals_map)),
      "Code point to its key with the confusables prototype before case folding (capital I\n"
      "-- looks like l, Cyrillic EN like H), where that differs from text_fold_map.");
  out += sql_constant(
      "text_fold_removed_pattern", "text", sql_literal(p.removed),
      "Invisible code points (default-ignorables, format characters) and combining marks\n"
      "-- (nonspacing, enclosing, reorderable).");
  out += sql_constant("hashtag_pattern", "text", sql_literal(p.hashtag),
                      "A hashtag; its first group is the tag without the hash sign.");
  out += sql_constant(
      "name_hidden_pattern", "text", sql_literal(p.name_hidden),
      "Code points a name may not hold: invisible ones (as text_fold_removed_pattern), controls,\n"
      "-- format characters, line and paragraph separators.");
  out += sql_constant("name_visible_pattern", "text", sql_literal(p.name_visible),
                      "A code point that draws something.");
  out += sql_constant(
      "name_allowed_joiners_pattern", "text", sql_literal(p.allowed_joiners),
      "The invisible code points that written text needs: joiners after a virama or between\n"
      "-- joining letters (RFC 5892 A.1, A.2), emoji presentation selectors and emoji ZWJ "
      "sequences.");
  const std::string functions =
      "private.text_fold_map(), private.text_fold_capitals_map(),\n"
      "  private.text_fold_removed_pattern(), private.hashtag_pattern(), "
      "private.name_hidden_pattern(),\n"
      "  private.name_visible_pattern(), private.name_allowed_joiners_pattern()";
  out += "revoke execute on function " + functions + "\n  from public, anon, authenticated;\n";
  out += "grant execute on function " + functions + "\n  to service_role;\n";
  return out;
}

std::string js_string(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\\' || c == '\'') out.push_back('\\');
    out.push_back(c);
  }
  return out + "'";
}

std::string ts_pairs(const KeyMap& map) {
  std::string out = "[\n";
  for (const auto& [c, key] : map) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", static_cast<unsigned>(c));
    out += "  [" + std::string(buf) + ", '" + json_escape(key) + "'],\n";
  }
  return out + "]";
}

std::string write_ts(const FoldData& data) {
  const Patterns p = patterns(data, Dialect::kJavaScript);
  std::string out = header("// ");
  out +=
      "\n/** Code point to its key (case folding before the confusables prototype), where not "
      "itself. */\n";
  out += "export const FOLD_MAP: ReadonlyArray<readonly [number, string]> = " + ts_pairs(data.map) +
         ";\n\n";
  out +=
      "/** Code point to its key with the confusables prototype first, where that differs from "
      "FOLD_MAP. */\n";
  out += "export const FOLD_CAPITALS_MAP: ReadonlyArray<readonly [number, string]> = " +
         ts_pairs(data.capitals_map) + ";\n\n";
  out +=
      "/** Invisible code points (default-ignorables, format characters) and combining marks. */\n";
  out += "export const REMOVED_RANGES: ReadonlyArray<readonly [number, number]> = [\n";
  for (auto [lo, hi] : data.removed) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "  [0x%X, 0x%X],\n", static_cast<unsigned>(lo),
                  static_cast<unsigned>(hi));
    out += buf;
  }
  out += "];\n\n";
  out +=
      "/** A word character of the normalised text: what joins a hashtag and bounds a filter word. "
      "*/\n";
  out += "export const WORD_CHAR_SOURCE = " + js_string(p.word_char) + ";\n\n";
  out += "/** A hashtag; its first group is the tag without the hash sign (flags: u, g). */\n";
  out += "export const HASHTAG_SOURCE = " + js_string(p.hashtag) + ";\n\n";
  out += "/** Code points a name may not hold (flag: u). */\n";
  out += "export const NAME_HIDDEN_SOURCE = " + js_string(p.name_hidden) + ";\n\n";
  out += "/** A code point that draws something (flag: u). */\n";
  out += "export const NAME_VISIBLE_SOURCE = " + js_string(p.name_visible) + ";\n\n";
  out += "/** The invisible code points that written text needs (flags: u, g). */\n";
  out += "export const NAME_ALLOWED_JOINERS_SOURCE = " + js_string(p.allowed_joiners) + ";\n";
  return out;
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " <migration.sql> <textFoldData.ts>\n";
    return 2;
  }
  try {
    const UnicodeSource source;
    const NamedLetters named;
    FoldTable folded(source, named, FoldTable::Order::kFoldFirst);
    FoldTable capitals(source, named, FoldTable::Order::kPrototypeFirst);
    const FoldData data = collect(folded, capitals);
    verify(folded, capitals, data);
    write_file(argv[1], write_sql(data));
    write_file(argv[2], write_ts(data));
    std::cerr << version_line() << ": " << data.map.size() << " keyed code points, "
              << data.capitals_map.size() << " with another capitals key, " << data.removed.size()
              << " removed ranges\n";
  } catch (const std::exception& e) {
    std::cerr << "text-fold-generate: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
