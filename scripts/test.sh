#!/usr/bin/env bash
# Installs, builds and runs every test. The runners run side by side, the program tests once the
# others have ended; the output of each is kept and printed whole, in the order below, followed by
# the wall time of each. Exits non-zero if any runner fails; the last line is "N passed, N failed",
# counted in runners.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

elapsed() {  # from, to (EPOCHREALTIME)
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", b - a }'
}

began=$EPOCHREALTIME
"$root/scripts/install.sh" || exit 1
"$root/scripts/build.sh" || exit 1
built=$EPOCHREALTIME

jobs=$(nproc)
logs=$(mktemp -d /tmp/vorlane-tests.XXXXXX)
trap 'rm -rf "$logs"' EXIT
names=()
pids=()
runner() {  # name, command...
  local n=${#names[@]}
  names+=("$1")
  shift
  (
    from=$EPOCHREALTIME
    "$@" >"$logs/$n.out" 2>&1 </dev/null
    echo "$? $(elapsed "$from" "$EPOCHREALTIME")" >"$logs/$n.end"
  ) &
  pids+=($!)
}

runner "native tests" ctest --test-dir build -j "$jobs" --output-on-failure
runner "native unit tests (ASan+UBSan)" ctest --test-dir build-asan -L unit -j "$jobs" --output-on-failure
runner "backend SQL rule tests (pgTAP)" bash backend/tests/sql/run.sh
runner "Supabase CLI (append-only migrations, db push, migration list, db lint, schema snapshot)" bash backend/supabase/tools/check.sh
runner "local backend contract tests (supabase-js)" npm --prefix backend/local test --silent
runner "ui unit tests" bash -c 'cd ui && npx vitest run'
runner "ui browser tests (headless Chromium, local backend)" bash -c 'cd ui && npm run --silent test:browser'
runner "Debian package (build, install, scheme handler, start)" bash scripts/check-package.sh
# The real program's tests drive a window with real keys, clicks and screenshots: they run once the
# others have ended, so that a machine busy with the rest does not stretch every step they wait for.
wait "${pids[@]}"
runner "ui program tests (real window under Xvfb, WebKitWebDriver)" bash -c 'cd ui && npm run --silent test:program'

failed=()
times=()
for n in "${!names[@]}"; do
  wait "${pids[$n]}"
  read -r status seconds <"$logs/$n.end" || { status=1; seconds=?; }
  echo "=== ${names[$n]}"
  cat "$logs/$n.out"
  [ "$status" -eq 0 ] || failed+=("${names[$n]}")
  times+=("$(printf '%6s s  %s%s' "$seconds" "${names[$n]}" "$([ "$status" -eq 0 ] || echo '  (FAILED)')")")
done

echo "=== wall time of each runner (they ran side by side)"
printf '%6s s  %s\n' "$(elapsed "$began" "$built")" "install and build"
printf '%s\n' "${times[@]}"
printf '%6s s  %s\n' "$(elapsed "$began" "$EPOCHREALTIME")" "the whole command"
[ ${#failed[@]} -eq 0 ] || echo "FAILED: ${failed[*]}"
echo "$((${#names[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
