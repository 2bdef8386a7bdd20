// room-for-url: derives the room of each address read from standard input, one per line.
//   --print       print each RoomInfo as one JSON line (keys url, roomHash, reason)
//   --rules FILE  use the address rules of FILE (a JSON array of UrlRuleInput) instead of the
//                 built-in ones
// Without --print it prints the time per derivation and its ratio to a baseline measured in the
// same run: one URL parse plus one SHA-256 of the same address. The two alternate round by round,
// and the figures are medians over the rounds (a busy machine flatters a best round).
#include "rooms/room_for_url.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bench/rounds.h"
#include "platform/url/url.h"
#include "rooms/sha256_hex.h"
#include "rooms/url_rule_input.h"
#include "rooms/url_rules.h"

namespace {

using vorlane::bench::interleave;
using vorlane::bench::Interleaved;
using vorlane::bench::quantile;
using vorlane::rooms::room_for_url;

constexpr int kRounds = 101;
constexpr auto kMinimumRoundTime = std::chrono::milliseconds(10);
// Results go here so that the compiler cannot drop the measured work.
volatile std::size_t g_sink = 0;

// Sets the rules of `path`; an error text when the file cannot be used.
std::optional<std::string> load_rules(const std::string& path) {
  std::ifstream file(path);
  if (!file) return "cannot read " + path;
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(file, nullptr, false);
  if (json.is_discarded()) return path + " is not valid JSON";
  auto inputs = vorlane::rooms::read_url_rule_inputs(json);
  if (const auto* error = std::get_if<std::string>(&inputs)) return path + ": " + *error;
  vorlane::rooms::replace_url_rules(
      vorlane::rooms::to_url_rules(std::get<std::vector<vorlane::rooms::UrlRuleInput>>(inputs)));
  return std::nullopt;
}

// Nanoseconds per address of one round: `repeats` passes of `work` over all addresses.
template <typename Work>
double time_round(const std::vector<std::string>& addresses, Work work, std::size_t repeats) {
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t r = 0; r < repeats; ++r) {
    for (const std::string& address : addresses) work(address);
  }
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / static_cast<double>(repeats * addresses.size());
}

void measure(const std::vector<std::string>& addresses) {
  std::size_t sink = 0;
  const auto derive = [&](const std::string& address) {
    const auto info = room_for_url(address);
    sink += info.roomHash ? info.roomHash->front() : info.reason->size();
  };
  const auto baseline = [&](const std::string& address) {
    sink += vorlane::url::parse(address).index();
    sink += vorlane::rooms::sha256_hex(address).value_or("").size();
  };

  // Enough repeats per round for it to last kMinimumRoundTime.
  std::size_t repeats = 1;
  while (time_round(addresses, derive, repeats) * static_cast<double>(repeats * addresses.size()) <
         std::chrono::duration<double, std::nano>(kMinimumRoundTime).count()) {
    repeats *= 2;
  }
  const Interleaved rounds = interleave(
      kRounds, [&] { return time_round(addresses, derive, repeats); },
      [&] { return time_round(addresses, baseline, repeats); });
  g_sink = sink;
  std::cout << "addresses: " << addresses.size() << "\n"
            << "room_for_url: " << static_cast<long>(quantile(rounds.a, 0.5))
            << " ns per derivation\n"
            << "baseline (one parse + one SHA-256 of the address): "
            << static_cast<long>(quantile(rounds.b, 0.5)) << " ns\n"
            << "ratio: " << quantile(rounds.ratios, 0.5) << " (quartiles "
            << quantile(rounds.ratios, 0.25) << "-" << quantile(rounds.ratios, 0.75)
            << ", medians of " << kRounds << " rounds)\n";
}

int usage() {
  std::cerr << "usage: room-for-url [--print] [--rules FILE] < addresses\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool print = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--print") {
      print = true;
    } else if (arg == "--rules" && i + 1 < argc) {
      if (const auto error = load_rules(argv[++i])) {
        std::cerr << "room-for-url: " << *error << "\n";
        return 2;
      }
    } else {
      return usage();
    }
  }

  std::vector<std::string> addresses;
  for (std::string line; std::getline(std::cin, line);) {
    if (print) {
      const nlohmann::ordered_json json = room_for_url(line);
      std::cout << json.dump() << '\n';
    } else {
      addresses.push_back(std::move(line));
    }
  }
  if (print) return 0;
  if (addresses.empty()) {
    std::cerr << "room-for-url: no addresses on standard input\n";
    return 2;
  }
  measure(addresses);
  return 0;
}
