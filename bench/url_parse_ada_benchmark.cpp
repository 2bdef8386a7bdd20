// url-parse-ada-benchmark: the URL parser against ada, the fastest public WHATWG parser, on two
// corpora: data/web-addresses.txt (page addresses, no base) and the web-platform-tests inputs with
// their bases. Every round times each parser once over the whole corpus, in alternating order, and
// the figures are medians over the rounds (a busy machine flatters a best round). It also counts
// the lines that both parse to different hrefs. ada is built from its source only when CMake found
// it (VORLANE_ADA_DIR); without it the program times the parser alone and says so.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "bench/corpus.h"
#include "bench/rounds.h"
#include "platform/url/url.h"

#ifdef VORLANE_BENCH_ADA
#include "ada.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;
using vorlane::bench::interleave;
using vorlane::bench::Interleaved;
using vorlane::bench::quantile;

constexpr int kRounds = 151;
// Each parser's part of a round lasts at least this long, in whole passes over the corpus.
constexpr auto kMinimumPartTime = std::chrono::milliseconds(4);

struct Line {
  std::string input;
  std::optional<std::string> base;
};

struct Corpus {
  std::string name;
  std::vector<Line> lines;
};

// The web-platform-tests URL cases: each object's input and base (null for none).
std::vector<Line> read_wpt_lines(const std::string& path) {
  std::ifstream file(path);
  const nlohmann::json cases = nlohmann::json::parse(file, nullptr, false);
  std::vector<Line> lines;
  if (!cases.is_array()) return lines;
  for (const nlohmann::json& item : cases) {
    if (!item.is_object() || !item.contains("input")) continue;
    Line line{item["input"].get<std::string>(), std::nullopt};
    if (item.contains("base") && item["base"].is_string())
      line.base = item["base"].get<std::string>();
    lines.push_back(std::move(line));
  }
  return lines;
}

// One parser over a corpus, its bases parsed up front: parse(i) gives the href of line i, or
// nullopt when parsing (or its base) fails.
class VorlaneParser {
 public:
  explicit VorlaneParser(const std::vector<Line>& lines) : lines_(lines) {
    for (const Line& line : lines) {
      bases_.push_back(line.base ? vorlane::url::parse_url(*line.base) : std::nullopt);
    }
  }
  std::optional<std::string> href(std::size_t i) const {
    if (lines_[i].base && !bases_[i]) return std::nullopt;
    const auto url = vorlane::url::parse_url(lines_[i].input, bases_[i] ? &*bases_[i] : nullptr);
    return url ? std::optional<std::string>(url->href()) : std::nullopt;
  }
  std::size_t pass() const {
    std::size_t sink = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (lines_[i].base && !bases_[i]) continue;
      const vorlane::url::ParseResult result =
          vorlane::url::parse(lines_[i].input, bases_[i] ? &*bases_[i] : nullptr);
      const auto* url = std::get_if<vorlane::url::Url>(&result);
      sink += url ? url->href().size() : 1;
    }
    return sink;
  }

 private:
  const std::vector<Line>& lines_;
  std::vector<std::optional<vorlane::url::Url>> bases_;
};

#ifdef VORLANE_BENCH_ADA
class AdaParser {
 public:
  explicit AdaParser(const std::vector<Line>& lines) : lines_(lines) {
    for (const Line& line : lines) {
      std::optional<ada::url_aggregator> base;
      if (line.base) {
        if (auto parsed = ada::parse<ada::url_aggregator>(*line.base)) base = std::move(*parsed);
      }
      bases_.push_back(std::move(base));
    }
  }
  std::optional<std::string> href(std::size_t i) const {
    if (lines_[i].base && !bases_[i]) return std::nullopt;
    const auto url =
        ada::parse<ada::url_aggregator>(lines_[i].input, bases_[i] ? &*bases_[i] : nullptr);
    return url ? std::optional<std::string>(std::string(url->get_href())) : std::nullopt;
  }
  std::size_t pass() const {
    std::size_t sink = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (lines_[i].base && !bases_[i]) continue;
      const auto url =
          ada::parse<ada::url_aggregator>(lines_[i].input, bases_[i] ? &*bases_[i] : nullptr);
      sink += url ? url->get_href().size() : 1;
    }
    return sink;
  }

 private:
  const std::vector<Line>& lines_;
  std::vector<std::optional<ada::url_aggregator>> bases_;
};
#endif

// Results go here so that the compiler cannot drop the measured work.
volatile std::size_t g_sink = 0;

// Nanoseconds per line of `passes` passes of `parser`.
template <typename Parser>
double time_part(const Parser& parser, std::size_t lines, std::size_t passes) {
  const auto start = Clock::now();
  std::size_t sink = 0;
  for (std::size_t p = 0; p < passes; ++p) sink += parser.pass();
  const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
  g_sink = g_sink + sink;
  return elapsed.count() / static_cast<double>(passes * lines);
}

template <typename Parser>
std::size_t passes_for(const Parser& parser, std::size_t lines) {
  const double per_pass =
      time_part(parser, lines, 1) * static_cast<double>(lines) / 1e6;  // milliseconds
  const double wanted = std::chrono::duration<double, std::milli>(kMinimumPartTime).count();
  return std::max<std::size_t>(1, static_cast<std::size_t>(wanted / std::max(per_pass, 1e-3)) + 1);
}

void run(const Corpus& corpus) {
  const std::size_t n = corpus.lines.size();
  const VorlaneParser ours(corpus.lines);
#ifdef VORLANE_BENCH_ADA
  const AdaParser ada(corpus.lines);
  std::size_t both = 0;
  std::size_t different = 0;
  std::size_t only_ours = 0;
  std::size_t only_ada = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::optional<std::string> a = ours.href(i);
    const std::optional<std::string> b = ada.href(i);
    if (a && b) {
      ++both;
      if (*a != *b) {
        if (different < 3) {
          std::printf("  differs: %s -> %s (ada %s)\n", corpus.lines[i].input.c_str(), a->c_str(),
                      b->c_str());
        }
        ++different;
      }
    } else if (a || b) {
      ++(a ? only_ours : only_ada);
    }
  }
  const std::size_t passes = std::max(passes_for(ours, n), passes_for(ada, n));
  const Interleaved rounds = interleave(
      kRounds, [&] { return time_part(ours, n, passes); },
      [&] { return time_part(ada, n, passes); });
  std::printf(
      "%s: %zu lines, both parse %zu, different hrefs %zu (only vorlane parses %zu, only ada %zu)\n"
      "  vorlane %.1f ns/line, ada %.1f ns/line (medians of %d interleaved rounds)\n"
      "  ratio to ada: median %.3f (quartiles %.3f-%.3f)\n",
      corpus.name.c_str(), n, both, different, only_ours, only_ada, quantile(rounds.a, 0.5),
      quantile(rounds.b, 0.5), kRounds, quantile(rounds.ratios, 0.5), quantile(rounds.ratios, 0.25),
      quantile(rounds.ratios, 0.75));
#else
  const std::size_t passes = passes_for(ours, n);
  std::vector<double> ours_ns;
  for (int round = 0; round < kRounds; ++round) ours_ns.push_back(time_part(ours, n, passes));
  std::printf("%s: %zu lines, vorlane %.1f ns/line (median of %d rounds)\n", corpus.name.c_str(), n,
              quantile(ours_ns, 0.5), kRounds);
#endif
}

}  // namespace

int main() {
#ifndef VORLANE_BENCH_ADA
  std::printf("ada was not found when this program was built (VORLANE_ADA_DIR): no comparison\n");
#endif
  std::vector<Corpus> corpora;
  std::vector<Line> addresses;
  for (std::string& text :
       vorlane::bench::read_lines(VORLANE_BENCH_DATA_DIR "/web-addresses.txt")) {
    addresses.push_back(Line{std::move(text), std::nullopt});
  }
  corpora.push_back(Corpus{"web-addresses.txt", std::move(addresses)});
  corpora.push_back(Corpus{"web-platform-tests", read_wpt_lines(VORLANE_WPT_DATA)});
  for (const Corpus& corpus : corpora) {
    if (corpus.lines.empty()) {
      std::fprintf(stderr, "url-parse-ada-benchmark: no lines in corpus %s\n", corpus.name.c_str());
      return 2;
    }
  }
  for (const Corpus& corpus : corpora) run(corpus);
  return 0;
}
