#!/usr/bin/env bash
# Builds the native side twice: build/ (optimised, with debug info; the program, tests and benchmarks)
# and build-asan/ (AddressSanitizer + UndefinedBehaviorSanitizer; the unit tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

configure() {  # dir, extra cmake args...
  local dir=$1; shift
  [ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}

configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ "${VORLANE_SKIP_ASAN:-0}" != 1 ]; then
  configure build-asan -DCMAKE_BUILD_TYPE=Debug -DVORLANE_SANITIZE=ON
  cmake --build build-asan
fi
