#!/usr/bin/env bash
# Installs, builds and runs every test. Each runner starts as soon as what it needs is there: the
# SQL rule tests and the sanitizer build right after the Debian packages, the backend and interface
# runners once the npm packages are in, while the native side still compiles; the program tests
# once the program is built, and the native tests and the package check once the rest of build/
# is. The output of each is kept and printed whole, in the order below, followed by the wall time
# of each. Exits non-zero if any runner fails; the last line is "N passed, N failed", counted in
# runners.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

elapsed() {  # from, to (EPOCHREALTIME)
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", b - a }'
}

began=$EPOCHREALTIME
logs=$(mktemp -d /tmp/vorlane-tests.XXXXXX)
trap 'rm -rf "$logs"' EXIT

# Steps make what runners need; runners are the tests. Both are numbered in the order they print.
steps=(
  "npm packages (ui/, backend/local/)"
  "native build of the program (build/)"
  "native unit tests build (build-asan/, ASan+UBSan)"
  "native build of the rest (build/: tests, benchmarks)"
)
names=(
  "native tests"
  "native unit tests (ASan+UBSan)"
  "backend SQL rule tests (pgTAP)"
  "Supabase CLI (append-only migrations, db push, migration list, db lint, schema snapshot)"
  "local backend contract tests (supabase-js)"
  "ui unit tests"
  "ui browser tests (headless Chromium, local backend)"
  "Debian package (build, install, scheme handler, start)"
  "ui program tests (real window under Xvfb, WebKitWebDriver)"
)

# timed LOG, command...: runs the command with its output in LOG.out and "status seconds" in LOG.end.
timed() {
  local log=$1 from=$EPOCHREALTIME status
  shift
  "$@" >"$log.out" 2>&1 </dev/null
  status=$?
  echo "$status $(elapsed "$from" "$EPOCHREALTIME")" >"$log.end"
  return $status
}
step() { local n=$1; shift; timed "$logs/step$n" "$@"; }
runner() { local n=$1; shift; timed "$logs/$n" "$@" & }

"$root/scripts/install.sh" debian || exit 1
installed=$EPOCHREALTIME

runner 2 bash backend/tests/sql/run.sh
# The sanitizer build yields the processor to the program's build, which the longest chain waits for.
( step 2 nice -n 10 "$root/scripts/build.sh" asan &&
    timed "$logs/1" ctest --test-dir build-asan -L unit -j "$(nproc)" --output-on-failure ) &
( step 0 "$root/scripts/install.sh" ui backend/local || exit
  runner 3 bash backend/supabase/tools/check.sh
  runner 4 npm --prefix backend/local test --silent
  runner 5 bash -c 'cd ui && npx vitest run'
  runner 6 bash -c 'cd ui && npm run --silent test:browser'
  ( step 1 "$root/scripts/build.sh" app || exit
    # The program tests start on the program alone. They build their own program in build/ first,
    # and the rest of build/ waits for it on this pipe: one ninja at a time in a tree. The pipe is
    # held open here, so neither a write nor the read misses the other.
    built=$logs/program-built
    mkfifo "$built" && exec 3<>"$built"
    ( timed "$logs/8" env VORLANE_PROGRAM_BUILT_PIPE="$built" bash -c 'cd ui && npm run --silent test:program' 3>&-
      echo ended >&3 ) &
    read -r _ <&3
    if step 3 "$root/scripts/build.sh" program; then
      runner 0 ctest --test-dir build -j "$(nproc)" --output-on-failure
      timed "$logs/7" bash scripts/check-package.sh
    fi
    wait ) &
  wait ) &
wait

times=()
for n in "${!steps[@]}"; do
  read -r status seconds 2>/dev/null <"$logs/step$n.end" || continue
  if [ "$status" -ne 0 ]; then
    echo "=== ${steps[$n]} (FAILED)"
    cat "$logs/step$n.out"
  fi
  times+=("$(printf '%6s s  %s%s' "$seconds" "${steps[$n]}" "$([ "$status" -eq 0 ] || echo '  (FAILED)')")")
done
failed=()
for n in "${!names[@]}"; do
  echo "=== ${names[$n]}"
  if read -r status seconds 2>/dev/null <"$logs/$n.end"; then
    cat "$logs/$n.out"
  else
    status=1 seconds=-
    echo "(not run: a step it needs failed)"
  fi
  [ "$status" -eq 0 ] || failed+=("${names[$n]}")
  times+=("$(printf '%6s s  %s%s' "$seconds" "${names[$n]}" "$([ "$status" -eq 0 ] || echo '  (FAILED)')")")
done

echo "=== wall time of each step and runner (they ran side by side)"
printf '%6s s  %s\n' "$(elapsed "$began" "$installed")" "Debian packages (check)"
printf '%s\n' "${times[@]}"
printf '%6s s  %s\n' "$(elapsed "$began" "$EPOCHREALTIME")" "the whole command"
[ ${#failed[@]} -eq 0 ] || echo "FAILED: ${failed[*]}"
echo "$((${#names[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
