// url-parse: parses the addresses read from standard input, one per line.
// Each line is a JSON string (an address) or a JSON array of two strings (an address and its
// base), so that any character can be given.
//   --print   print, for each line, the parsed href as a JSON string, or null when parsing fails
//   --plain   read raw lines (one address each, no base) instead of JSON
// Without --print it parses all lines repeatedly and prints the nanoseconds per address, with
// the ratio to a baseline measured in the same run: copying the same addresses into a string.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/url/url.h"

namespace {

using vorlane::url::Url;

struct Line {
  std::string input;
  std::optional<std::string> base;
};

// Reads one JSON line; nullopt (after a message on stderr) when it is not a string or a pair.
std::optional<Line> read_json_line(const std::string& text, std::size_t number) {
  const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) {
    std::cerr << "url-parse: line " << number << ": not valid JSON (UTF-8)\n";
    return std::nullopt;
  }
  if (value.is_string()) return Line{value.get<std::string>(), std::nullopt};
  if (value.is_array() && value.size() == 2 && value[0].is_string() && value[1].is_string()) {
    return Line{value[0].get<std::string>(), value[1].get<std::string>()};
  }
  std::cerr << "url-parse: line " << number
            << ": expected a JSON string or an array of two strings\n";
  return std::nullopt;
}

// Each line's input, with its base already parsed (a base that fails to parse makes the line
// fail, as it would in a browser).
struct Job {
  std::string input;
  std::optional<Url> base;
  bool base_failed = false;
};

std::optional<Url> parse_job(const Job& job) {
  if (job.base_failed) return std::nullopt;
  return vorlane::url::parse_url(job.input, job.base ? &*job.base : nullptr);
}

// Results go here so that the compiler cannot drop the measured work.
volatile std::size_t g_sink = 0;

template <typename Work>
double best_ns_per_address(const std::vector<Job>& jobs, Work work) {
  using Clock = std::chrono::steady_clock;
  // Enough rounds for a stable minimum, at least a quarter of a second in all.
  double best = 0;
  const auto start = Clock::now();
  for (int round = 0; round < 5 || Clock::now() - start < std::chrono::milliseconds(250); ++round) {
    const auto t0 = Clock::now();
    for (const Job& job : jobs) work(job);
    const std::chrono::duration<double, std::nano> elapsed = Clock::now() - t0;
    const double per_address = elapsed.count() / static_cast<double>(jobs.size());
    best = round == 0 ? per_address : std::min(best, per_address);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  bool print = false;
  bool plain = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--print") {
      print = true;
    } else if (arg == "--plain") {
      plain = true;
    } else {
      std::cerr << "usage: url-parse [--print] [--plain] < lines\n";
      return 2;
    }
  }

  std::vector<Job> jobs;
  std::string text;
  for (std::size_t number = 1; std::getline(std::cin, text); ++number) {
    Line line;
    if (plain) {
      line.input = text;
    } else {
      if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
      std::optional<Line> parsed = read_json_line(text, number);
      if (!parsed) return 2;
      line = std::move(*parsed);
    }
    Job job{std::move(line.input), std::nullopt, false};
    if (line.base) {
      job.base = vorlane::url::parse_url(*line.base);
      job.base_failed = !job.base;
    }
    jobs.push_back(std::move(job));
  }

  if (print) {
    for (const Job& job : jobs) {
      const std::optional<Url> url = parse_job(job);
      std::cout << (url ? nlohmann::json(url->href()).dump() : "null") << '\n';
    }
    return 0;
  }
  if (jobs.empty()) {
    std::cerr << "url-parse: no addresses on standard input\n";
    return 2;
  }
  const double parse_ns = best_ns_per_address(jobs, [](const Job& job) {
    const std::optional<Url> url = parse_job(job);
    g_sink = g_sink + (url ? url->href().size() : 1);
  });
  const double copy_ns = best_ns_per_address(jobs, [](const Job& job) {
    const std::string copy(job.input);
    g_sink = g_sink + copy.size();
  });
  std::printf("%zu addresses: %.1f ns/address (baseline string copy %.1f ns/address, ratio %.1f)\n",
              jobs.size(), parse_ns, copy_ns, parse_ns / copy_ns);
  return 0;
}
