// Runs the web-platform-tests URL data (tests/data/, see its README) against the parser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/url/url.h"

namespace vorlane::url {
namespace {

using nlohmann::json;

// The data holds some lone UTF-16 surrogates, which a browser's bindings turn into U+FFFD before
// the parser sees them; do the same, since a UTF-8 string cannot hold them.
std::string replace_lone_surrogates(const std::string& text) {
  const auto escape_at = [&text](std::size_t i) -> long {  // the \uXXXX value at i, or -1
    if (i + 6 > text.size() || text[i] != '\\' || text[i + 1] != 'u') return -1;
    return std::strtol(text.substr(i + 2, 4).c_str(), nullptr, 16);
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out.push_back(text[i]);
      continue;
    }
    const long unit = escape_at(i);
    // A high surrogate followed by a low one is a valid pair and is copied as both escapes, 12
    // characters. The loop's ++i makes the step 12.
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      const long next = escape_at(i + 6);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        out.append(text, i, 12);
        i += 11;
      } else {
        out.append("\\ufffd");
        i += 5;
      }
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      out.append("\\ufffd");
      i += 5;
    } else {
      // Copying both characters means an escaped backslash followed by "u" is never mistaken for
      // the start of an escape.
      out.append(text, i, 2);  // any other escape, including "\\"
      ++i;
    }
  }
  return out;
}

// The replacement runs on the raw JSON text, where the escapes are still characters, so the parsed
// strings come out as UTF-8.
json load(const std::string& name) {
  std::ifstream file(std::string(VORLANE_URL_TEST_DATA_DIR) + "/" + name);
  EXPECT_TRUE(file.good()) << name;
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return json::parse(replace_lone_surrogates(text));
}

// Domain cases (toascii.json, IdnaTestV2.json) that do not apply here, by input, with the reason.
// Every case of urltestdata.json and percent-encoding.json applies.
const std::map<std::string, std::string>& skipped_domain_cases() {
  // The map is keyed on the case's input string exactly as it appears after loading.
  static const std::string kNewerUnicode =
      "needs Unicode 17.0 character data (CJK Extension J); Debian 12's ICU 72 has Unicode 15.0";
  static const std::map<std::string, std::string> skips = {
      {"", "an empty host cannot be given through the URL parser (the WPT harness skips it too)"},
      {"\U00032931"
       "20.\u97F3.\uA8661.",
       kNewerUnicode},
      {"\U00032B9A"
       "9\uA369\u17D3.ss",
       kNewerUnicode},
      {"\U00032B9A"
       "9\uA369\u17D3.SS",
       kNewerUnicode},
  };
  return skips;
}

// The counts are printed per data file, alongside the gtest failures.
struct Tally {
  int passed = 0;
  int failed = 0;
  int skipped = 0;
};

void report(const char* file, const Tally& tally) {
  std::printf("%s: %d passed, %d failed, %d skipped\n", file, tally.passed, tally.failed,
              tally.skipped);
}

// Compares every component of `url` the case names; returns the mismatches.
std::string compare_components(const Url& url, const json& expected) {
  // Every component is computed, even those a case doesn't list. searchParams parses the query and
  // serialises it again, with a null query read as "".
  const std::map<std::string, std::string> actual = {
      {"href", url.href()},
      {"protocol", std::string(url.protocol())},
      {"username", std::string(url.username())},
      {"password", std::string(url.password())},
      {"host", std::string(url.host())},
      {"hostname", std::string(url.hostname())},
      {"port", std::string(url.port())},
      {"pathname", std::string(url.pathname())},
      {"search", std::string(url.search())},
      {"hash", std::string(url.hash())},
      {"origin", url.origin()},
      {"searchParams", form_urlencoded_serialize(form_urlencoded_parse(url.query().value_or("")))},
  };
  std::string mismatches;
  for (const auto& [name, value] : actual) {
    // Only the components the case lists are checked; the rest are ignored.
    if (!expected.contains(name)) continue;
    const std::string want = expected[name].get<std::string>();
    if (value != want) mismatches += "  " + name + ": got <" + value + "> want <" + want + ">\n";
  }
  return mismatches;
}

TEST(WptUrlTestData, EveryCaseParsesAsExpected) {
  Tally tally;
  // String entries in the data carry no case and are skipped.
  for (const json& test : load("urltestdata.json")) {
    if (test.is_string()) continue;
    const std::string input = test["input"].get<std::string>();
    const bool expect_failure = test.value("failure", false);
    std::optional<Url> base;
    std::string problem;
    // A failing base is a problem only when the case expects success. When failure is expected,
    // the condition below skips parsing the input and the case counts as passed.
    if (!test["base"].is_null()) {
      base = parse_url(test["base"].get<std::string>());
      if (!base && !expect_failure) problem = "  base failed to parse\n";
    }
    if (problem.empty() && (base || test["base"].is_null())) {
      const std::optional<Url> url = parse_url(input, base ? &*base : nullptr);
      // Success is compared component by component, so one problem string can hold several
      // mismatches.
      if (expect_failure && url) problem = "  parsed to <" + url->href() + ">, want failure\n";
      if (!expect_failure && !url)
        problem = "  failed, want <" + test["href"].get<std::string>() + ">\n";
      if (!expect_failure && url) problem = compare_components(*url, test);
    }
    if (problem.empty()) {
      ++tally.passed;
    } else {
      ++tally.failed;
      ADD_FAILURE() << "input <" << input << "> base <"
                    << (test["base"].is_null() ? "null" : test["base"].get<std::string>()) << ">\n"
                    << problem;
    }
  }
  report("urltestdata.json", tally);
}

// Domain to ASCII through the host parser: "https://<input>/x" must give host <output>, or fail.
void run_domain_cases(const char* file) {
  Tally tally;
  // Domain cases use the same data shape, so the string entries are skipped here too.
  for (const json& test : load(file)) {
    if (test.is_string()) continue;
    const std::string input = test["input"].get<std::string>();
    if (skipped_domain_cases().contains(input)) {
      ++tally.skipped;
      continue;
    }
    // The input is placed as the host with a fixed "/x" path. The checks on pathname and href
    // catch a host that leaks into the path.
    const std::optional<Url> url = parse_url("https://" + input + "/x");
    std::string problem;
    // A null output means that parsing must fail.
    if (test["output"].is_null()) {
      if (url) problem = "host <" + std::string(url->host()) + ">, want failure";
    } else {
      const std::string want = test["output"].get<std::string>();
      if (!url) {
        problem = "failed, want <" + want + ">";
      } else if (url->host() != want || url->hostname() != want || url->pathname() != "/x" ||
                 url->href() != "https://" + want + "/x") {
        problem = "host <" + std::string(url->host()) + ">, want <" + want + ">";
      }
    }
    if (problem.empty()) {
      ++tally.passed;
    } else {
      ++tally.failed;
      ADD_FAILURE() << file << " input <" << input << ">: " << problem;
    }
  }
  report(file, tally);
}

TEST(WptToAscii, EveryCaseMapsAsExpected) {
  run_domain_cases("toascii.json");
}
TEST(WptIdnaTestV2, EveryCaseMapsAsExpected) {
  run_domain_cases("IdnaTestV2.json");
}

// UTF-8 percent-encoding in a special URL's query and fragment (other encodings do not apply).
TEST(WptPercentEncoding, Utf8CasesEncodeAsExpected) {
  Tally tally;
  // Every percent-encoding case is run; only its "utf-8" output is compared.
  for (const json& test : load("percent-encoding.json")) {
    if (test.is_string()) continue;
    const std::string input = test["input"].get<std::string>();
    const std::string want = test["output"]["utf-8"].get<std::string>();
    // The same input goes into both the query and the fragment of a special URL, and both must
    // give the one expected string.
    const std::optional<Url> url =
        parse_url("https://doesnotmatter.invalid/?" + input + "#" + input);
    // ASSERT stops the test here, since a host this plain is always expected to parse.
    ASSERT_TRUE(url) << input;
    // search() and hash() carry their "?" and "#" prefixes, so the expected text gets them too.
    if (url->search() == "?" + want && url->hash() == "#" + want) {
      ++tally.passed;
    } else {
      ++tally.failed;
      ADD_FAILURE() << "input <" << input << ">: search <" << url->search() << "> hash <"
                    << url->hash() << ">, want <" << want << ">";
    }
  }
  report("percent-encoding.json", tally);
}

}  // namespace
}  // namespace vorlane::url
