// The address corpus of the benchmarks and corpus tests: one address a line.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace vorlane::bench {

// The lines of `path`, without their line ends; empty when it cannot be read.
inline std::vector<std::string> read_lines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(std::move(line));
  return lines;
}

}  // namespace vorlane::bench
