#!/usr/bin/env bash
# Builds the native side:
#   program  build/: optimised, with debug info; the program, every test, the benchmarks and the
#            package come from it (the program tests link their own settings into its objects)
#   app      build/: only the program and what it is made of, which the program tests need
#   asan     build-asan/: AddressSanitizer + UndefinedBehaviorSanitizer; only the unit tests
# Without arguments both, one after the other (VORLANE_SKIP_ASAN=1 leaves out the second).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

configure() {  # dir, extra cmake args...
  local dir=$1; shift
  [ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}

program() {  # [target]: every target unless one is named
  configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build ${1:+--target "$1"}
}

app() { program vorlane; }

asan() {
  configure build-asan -DCMAKE_BUILD_TYPE=Debug -DVORLANE_SANITIZE=ON
  local units
  # The unit list comes from the configured tree: bring it up to date with the CMake files first.
  cmake --build build-asan --target build.ninja
  mapfile -t units < <(ctest --test-dir build-asan -L unit -N | sed -n 's/^ *Test *#[0-9]*: *//p')
  [ ${#units[@]} -gt 0 ] || { echo "build: build-asan/ has no unit tests" >&2; return 1; }
  cmake --build build-asan --target "${units[@]}"
}

parts=("$@")
if [ ${#parts[@]} -eq 0 ]; then
  parts=(program)
  [ "${VORLANE_SKIP_ASAN:-0}" = 1 ] || parts+=(asan)
fi
for part in "${parts[@]}"; do
  case $part in
    program | app | asan) "$part" ;;
    *) echo "build: unknown part '$part' (program, app, asan)" >&2; exit 2 ;;
  esac
done
