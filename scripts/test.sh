#!/usr/bin/env bash
# Installs, builds and runs every test. Exits non-zero if any runner fails.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

"$root/scripts/install.sh" || exit 1
"$root/scripts/build.sh" || exit 1

jobs=$(nproc)
failed=()
run() {  # name, command...
  local name=$1; shift
  echo "=== $name"
  "$@" || failed+=("$name")
}

run "native tests" ctest --test-dir build -j "$jobs" --output-on-failure
run "native unit tests (ASan+UBSan)" ctest --test-dir build-asan -L unit -j "$jobs" --output-on-failure
run "backend SQL rule tests" bash backend/tests/sql/run.sh
run "Supabase CLI (append-only migrations, db push, migration list, db lint, schema snapshot)" bash backend/supabase/tools/check.sh
run "local backend contract tests (supabase-js)" npm --prefix backend/local test --silent
run "ui unit tests" bash -c 'cd ui && npx vitest run'
run "ui browser tests (headless Chromium, local backend)" bash -c 'cd ui && npm run --silent test:browser'
run "ui program tests (real window under Xvfb, WebKitWebDriver)" bash -c 'cd ui && npm run --silent test:program'
run "Debian package (build, install, scheme handler, start)" bash scripts/check-package.sh

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all test runners passed"
