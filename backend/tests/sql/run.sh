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
pgbin=${PGBIN:-/usr/lib/postgresql/15/bin}

fail() {  # message, log file...
  echo "$1"
  shift
  [ $# -eq 0 ] || cat "$@"
  echo "Result: FAIL"
  exit 1
}

tmp=$(mktemp -d /tmp/vorlane-sqltest.XXXXXX)
as_pg=()
if [ "$(id -u)" -eq 0 ]; then
  chown postgres: "$tmp"
  as_pg=(runuser -u postgres --)
fi
chmod 700 "$tmp"

cleanup() {
  "${as_pg[@]}" "$pgbin/pg_ctl" -D "$tmp/data" -m immediate stop >/dev/null 2>&1
  rm -rf "$tmp"
}
trap cleanup EXIT

# As on a hosted project: supabase_admin is the superuser; the migrations, the helpers and every
# test run as `postgres`, which is not one.
"${as_pg[@]}" "$pgbin/initdb" -D "$tmp/data" -U supabase_admin --auth=trust -E UTF8 --locale=C.UTF-8 \
  >"$tmp/initdb.log" 2>&1 || fail "initdb failed:" "$tmp/initdb.log"
# No TCP at all: the cluster is reachable only through a socket inside the private temp folder.
"${as_pg[@]}" "$pgbin/pg_ctl" -D "$tmp/data" -w -l "$tmp/server.log" \
  -o "-c listen_addresses='' -k $tmp -c timezone=UTC -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
  start >/dev/null || fail "the server did not start:" "$tmp/server.log"
export PGHOST=$tmp

apply() {  # role, files...
  local role=$1 f
  shift
  for f in "$@"; do
    "$pgbin/psql" -X -q -U "$role" -d postgres -v ON_ERROR_STOP=1 -f "$f" >"$tmp/apply.log" 2>&1 ||
      fail "FAILED to apply ${f#"$repo"/}:" "$tmp/apply.log"
  done
}
apply supabase_admin "$backend"/local/platform/*.sql "$backend"/local/server-sql/*.sql
# The day partitions of broadcast rows, as the local server keeps them; pgTAP, as `supabase test db`
# enables it on a project.
"$pgbin/psql" -X -q -U supabase_admin -d postgres -v ON_ERROR_STOP=1 >"$tmp/apply.log" 2>&1 <<'SQL' ||
select local_backend.make_message_partitions(current_date - 1, 4);
create extension pgtap with schema extensions;
SQL
  fail "FAILED to prepare the database:" "$tmp/apply.log"
apply postgres "$backend"/supabase/migrations/*.sql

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
