// Google Benchmark of the URL parser over the corpus of varied web addresses
// (data/web-addresses.txt), next to a baseline that copies the same addresses into strings. After
// the runs it prints the time per address of each and their ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/corpus.h"
#include "platform/url/url.h"

namespace {

const std::vector<std::string>& corpus() {
  static const std::vector<std::string> lines =
      vorlane::bench::read_lines(VORLANE_BENCH_DATA_DIR "/web-addresses.txt");
  return lines;
}

void set_per_address_counter(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(corpus().size()));
  state.counters["ns/address"] =
      benchmark::Counter(static_cast<double>(state.iterations() * corpus().size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UrlParse(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& address : corpus()) {
      std::optional<vorlane::url::Url> url = vorlane::url::parse_url(address);
      benchmark::DoNotOptimize(url);
    }
  }
  set_per_address_counter(state);
}
BENCHMARK(BM_UrlParse);

void BM_UrlParseWithBase(benchmark::State& state) {
  const std::optional<vorlane::url::Url> base =
      vorlane::url::parse_url("https://www.example.com/news/2024/index.html?page=1");
  for (auto _ : state) {
    for (const std::string& address : corpus()) {
      std::optional<vorlane::url::Url> url = vorlane::url::parse_url(address, &*base);
      benchmark::DoNotOptimize(url);
    }
  }
  set_per_address_counter(state);
}
BENCHMARK(BM_UrlParseWithBase);

// Baseline: one string the size of each address, as the parser's own output needs.
void BM_CopyBaseline(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& address : corpus()) {
      std::string copy(address);
      benchmark::DoNotOptimize(copy);
    }
  }
  set_per_address_counter(state);
}
BENCHMARK(BM_CopyBaseline);

// Keeps the time per address of every run, to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions, the mean stands for the benchmark.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean") continue;
      const auto counter = run.counters.find("ns/address");
      if (counter != run.counters.end())
        ns_per_address_[run.run_name.function_name] = counter->second * 1e9;
    }
  }
  void print_ratios() const {
    const auto baseline = ns_per_address_.find("BM_CopyBaseline");
    if (baseline == ns_per_address_.end()) return;
    for (const auto& [name, ns] : ns_per_address_) {
      if (name == baseline->first) continue;
      std::printf("%s: %.1f ns/address, %.1f x the copy baseline (%.1f ns/address)\n", name.c_str(),
                  ns, ns / baseline->second, baseline->second);
    }
  }

 private:
  std::map<std::string, double> ns_per_address_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (corpus().empty()) {
    std::fprintf(stderr, "url-parse-benchmark: no addresses in %s/web-addresses.txt\n",
                 VORLANE_BENCH_DATA_DIR);
    return 2;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_ratios();
  benchmark::Shutdown();
  return 0;
}
