// Two timings compared on a busy machine: they alternate round by round, each first in every other
// round, and are summed up by medians and quartiles (a best round flatters whichever had the
// quieter moment).
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vorlane::bench {

// The value at fraction `q` of the sorted `values` (0.5 is the median); `values` is not empty.
inline double quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

// Each round's reading of both, and their ratio a / b.
struct Interleaved {
  std::vector<double> a;
  std::vector<double> b;
  std::vector<double> ratios;
};

template <typename A, typename B>
Interleaved interleave(int rounds, A a, B b) {
  Interleaved out;
  for (int round = 0; round < rounds; ++round) {
    double x = 0;
    double y = 0;
    if (round % 2 == 0) {
      x = a();
      y = b();
    } else {
      y = b();
      x = a();
    }
    out.a.push_back(x);
    out.b.push_back(y);
    out.ratios.push_back(x / y);
  }
  return out;
}

}  // namespace vorlane::bench
