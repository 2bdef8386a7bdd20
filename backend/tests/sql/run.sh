#!/usr/bin/env bash
# Applies the platform schemas and every migration to a throwaway PostgreSQL 15 cluster, as a hosted
# project has them, then runs the rule test files with pg_prove, all at once, each in its own copy of
# that database. The last lines are pg_prove's summary ("All tests successful." and "Result: PASS").
# The shape of a test file is in README.md.
set -uo pipefail
shopt -s nullglob
here=$(cd "$(dirname "$0")" && pwd)
backend=$(cd "$here/../.." && pwd)
repo=$(cd "$backend/.." && pwd)

fail() {  # message, log file...
  echo "$1"
  shift
  [ $# -eq 0 ] || cat "$@"
  echo "Result: FAIL"
  exit 1
}

# The hosted-shaped cluster (backend/supabase/tools/cluster.sh), through its socket only.
source "$backend/supabase/tools/cluster.sh"
cluster_start || fail "the throwaway cluster did not start"
cluster_apply supabase_admin "$backend"/local/server-sql/*.sql || fail "the local server's schema did not apply"
# The day partitions of broadcast rows, as the local server keeps them; pgTAP, as `supabase test db`
# enables it on a project.
psql_admin >"$tmp/apply.log" 2>&1 <<'SQL' ||
select local_backend.make_message_partitions(current_date - 1, 4);
create extension pgtap with schema extensions;
SQL
  fail "FAILED to prepare the database:" "$tmp/apply.log"
cluster_apply postgres "$backend"/supabase/migrations/*.sql || fail "the migrations did not apply"

# Every file gets its own copy of the migrated database, named after it: files that make the same
# test users would otherwise wait on each other's unique keys until the first one rolls back.
files=("$here"/*_test.sql)
[ ${#files[@]} -gt 0 ] || fail "no test files in ${here#"$repo"/}"
for f in "${files[@]}"; do
  echo "create database \"$(basename "$f" .sql)\" template postgres owner postgres;"
done | "$pgbin/psql" -X -q -U supabase_admin -d template1 -v ON_ERROR_STOP=1 >"$tmp/apply.log" 2>&1 ||
  fail "FAILED to copy the database:" "$tmp/apply.log"
cat >"$tmp/psql" <<SH
#!/bin/sh
# pg_prove's psql, connected to the database named after the test file (the argument after --file).
for arg; do [ "\$prev" = --file ] && db=\$(basename "\$arg" .sql); prev=\$arg; done
exec "$pgbin/psql" "\$@" --dbname "\$db"
SH
chmod 755 "$tmp/psql"

cd "$repo" &&
  pg_prove --psql-bin "$tmp/psql" -U postgres -j "$(nproc)" --set text_cases="$repo/tests/text" "${files[@]}"
