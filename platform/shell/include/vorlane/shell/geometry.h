#pragma once

#include <cstdint>

namespace vorlane::shell {

// Position and size in logical pixels (physical pixels divided by the window's scale factor).
struct LogicalBounds {
  double x = 0.0;
  double y = 0.0;
  double width = 0.0;
  double height = 0.0;
  bool operator==(const LogicalBounds&) const = default;
};

struct PhysicalSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const PhysicalSize&) const = default;
};

}  // namespace vorlane::shell
