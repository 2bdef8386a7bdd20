#!/usr/bin/env bash
# The hosted path, checked without Docker: migrations are append-only (migrations.sha256), the
# Supabase CLI pushes every migration into a fresh database shaped as a hosted project, lists them
# all as applied and lints them without an error-level finding, and schema.sql is the schema they
# make. Prints "N passed, N failed".
set -uo pipefail
source "$(dirname "$0")/lib.sh"
repo=$(cd "$backend/.." && pwd)
passed=0
failed=0
check() {  # name, command...
  local name=$1 out
  shift
  if out=$("$@" 2>&1); then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $name"
    printf '%s\n' "$out" | sed 's/^/    /'
  fi
}

append_only() {
  local bad=0 hash file
  while read -r hash file; do
    if [ ! -f "$supabase_dir/$file" ]; then
      echo "$file is gone: a committed migration stays; undo its removal"; bad=1
    elif [ "$(sha256sum <"$supabase_dir/$file" | cut -d' ' -f1)" != "$hash" ]; then
      echo "$file changed after it was committed: restore it and put the change into a new migration"; bad=1
    fi
  done <"$supabase_dir/migrations.sha256"
  for file in "$supabase_dir"/migrations/*.sql; do
    file=${file#"$supabase_dir"/}
    grep -q "  $file\$" "$supabase_dir/migrations.sha256" ||
      { echo "$file is not listed: run bash backend/supabase/tools/list-migrations.sh and commit migrations.sha256"; bad=1; }
  done
  # The list only grows: every line it ever had is still there.
  if git -C "$repo" rev-parse --git-dir >/dev/null 2>&1; then
    local line
    while read -r line; do
      grep -qxF "$line" "$supabase_dir/migrations.sha256" || { echo "migrations.sha256 lost the line: $line"; bad=1; }
    done < <(git -C "$repo" log --format= -p -- backend/supabase/migrations.sha256 | sed -n 's/^+\([0-9a-f]\{64\}  \)/\1/p' | sort -u)
  fi
  return "$bad"
}

all_listed_as_applied() {
  supabase_cli migration list --db-url "$db_url" --output-format json >"$tmp/list.json" 2>"$tmp/list.log" ||
    { cat "$tmp/list.log"; return 1; }
  local files
  files=$(cd "$supabase_dir/migrations" && ls -- *.sql)
  FILES=$files node -e '
    const rows = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).migrations;
    const want = process.env.FILES.split("\n").map((f) => f.split("_")[0]);
    const applied = new Set(rows.filter((r) => r.local && r.local === r.remote).map((r) => r.local));
    const missing = want.filter((v) => !applied.has(v));
    const extra = rows.filter((r) => r.local !== r.remote).map((r) => `local ${r.local || "-"}, remote ${r.remote || "-"}`);
    for (const v of missing) console.log(`not applied: ${v}`);
    for (const e of extra) console.log(`not matched: ${e}`);
    process.exit(missing.length || extra.length ? 1 : 0);' "$tmp/list.json"
}

snapshot_current() {
  dump_schema >"$tmp/schema.sql" || return 1
  diff -u "$supabase_dir/schema.sql" "$tmp/schema.sql" | head -40
  cmp -s "$supabase_dir/schema.sql" "$tmp/schema.sql" ||
    { echo "backend/supabase/schema.sql is not current: run bash backend/supabase/tools/make-schema.sh"; return 1; }
}

lint_clean() {
  # Hosted projects let `postgres` create plpgsql_check (which the lint does); here the superuser
  # makes it, in the schema the lint calls it from.
  psql_admin -c 'create extension if not exists plpgsql_check schema public' >/dev/null || return 1
  supabase_cli db lint --db-url "$db_url" --level error --fail-on error
}

check "migrations are append-only" append_only
if supabase_cluster_start; then
  check "supabase db push applies every migration" supabase_cli db push --db-url "$db_url" --yes
  check "supabase migration list shows every migration applied" all_listed_as_applied
  check "schema.sql is the schema the migrations make" snapshot_current
  check "supabase db lint finds no error" lint_clean
else
  failed=$((failed + 1))
  echo "FAIL the hosted-shaped database did not start"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
