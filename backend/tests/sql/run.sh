#!/usr/bin/env bash
# Applies the platform schemas and every migration to a throwaway PostgreSQL 15 cluster, then runs
# each rule test case in its own rolled-back transaction. Prints "N passed, N failed".
#
# A test file is a setup block followed by cases, each starting with a line `-- case: <name>`.
# Every case runs as `begin; <setup> <case> rollback;` and passes when psql meets no error.
set -uo pipefail
shopt -s nullglob
here=$(cd "$(dirname "$0")" && pwd)
backend=$(cd "$here/../.." && pwd)
pgbin=${PGBIN:-/usr/lib/postgresql/15/bin}

tmp=$(mktemp -d /tmp/vorlane-sqltest.XXXXXX)
as_pg=()
if [ "$(id -u)" -eq 0 ]; then
  chown postgres: "$tmp"
  as_pg=(runuser -u postgres --)
fi
chmod 700 "$tmp"
# The server user may not be able to see the checkout: run from the temp folder and feed every file
# through standard input.
cd "$tmp"

cleanup() {
  "${as_pg[@]}" "$pgbin/pg_ctl" -D "$tmp/data" -m immediate stop >/dev/null 2>&1
  rm -rf "$tmp"
}
trap cleanup EXIT

# As on a hosted project: supabase_admin is the superuser; the migrations, the helpers and every
# case run as `postgres`, which is not one.
"${as_pg[@]}" "$pgbin/initdb" -D "$tmp/data" -U supabase_admin --auth=trust -E UTF8 --locale=C.UTF-8 \
  >"$tmp/initdb.log" 2>&1 || { cat "$tmp/initdb.log"; echo "0 passed, 1 failed"; exit 1; }
# No TCP at all: the cluster is reachable only through a socket inside the private temp folder.
"${as_pg[@]}" "$pgbin/pg_ctl" -D "$tmp/data" -w -l "$tmp/server.log" \
  -o "-c listen_addresses='' -k $tmp -c timezone=UTC -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
  start >/dev/null || { cat "$tmp/server.log"; echo "0 passed, 1 failed"; exit 1; }

psql_as() {  # role, psql arguments...
  local role=$1
  shift
  "${as_pg[@]}" "$pgbin/psql" -X -q -h "$tmp" -U "$role" -d postgres -v ON_ERROR_STOP=1 "$@"
}
psql_run() {  # psql arguments...
  psql_as postgres "$@"
}

apply() {  # role, files...
  local role=$1 f
  shift
  for f in "$@"; do
    if ! psql_as "$role" <"$f" >"$tmp/apply.log" 2>&1; then
      echo "FAILED to apply ${f#"$backend"/}:"; cat "$tmp/apply.log"
      echo "0 passed, 1 failed"; exit 1
    fi
  done
}
apply supabase_admin "$backend"/local/platform/*.sql "$backend"/local/server-sql/*.sql
# The day partitions of broadcast rows, as the local server keeps them.
psql_as supabase_admin -c 'select local_backend.make_message_partitions(current_date - 1, 4)' >/dev/null
apply postgres "$backend"/supabase/migrations/*.sql "$here"/lib/*.sql

# Case tables shared with the interface's tests, readable by every case as tests.fixture(name).
repo=$(cd "$backend/.." && pwd)
for f in "$repo"/tests/text/*.json; do
  if ! printf "insert into tests.fixtures (name, doc) values (:'name', :'doc');\n" |
       psql_run -v name="$(basename "$f" .json)" -v doc="$(cat "$f")" >"$tmp/apply.log" 2>&1; then
    echo "FAILED to load ${f#"$repo"/}:"; cat "$tmp/apply.log"
    echo "0 passed, 1 failed"; exit 1
  fi
done

passed=0
failed=0
for file in "$here"/*_test.sql; do
  base=$(basename "$file" .sql)
  setup=$(awk '/^-- case: /{exit} {print}' "$file")
  mapfile -t names < <(sed -n 's/^-- case: //p' "$file")
  for i in "${!names[@]}"; do
    body=$(awk -v want=$((i + 1)) '/^-- case: /{n++; next} n==want {print}' "$file")
    out=$(printf 'begin;\n%s\n%s\nrollback;\n' "$setup" "$body" | psql_run 2>&1 >/dev/null)
    if [ $? -eq 0 ]; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      echo "FAIL $base: ${names[$i]}"
      echo "$out" | grep -v '^WARNING:\|^NOTICE:' | sed 's/^/    /'
    fi
  done
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
