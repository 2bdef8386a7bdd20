# Sourced by the tools here: a throwaway PostgreSQL 15 cluster shaped as a hosted project (superuser
# supabase_admin, the platform schemas of backend/local/platform/, migrations applied as `postgres`),
# reachable on 127.0.0.1 with a password made for this run, because the Supabase CLI takes only a URL.
pgbin=${PGBIN:-/usr/lib/postgresql/15/bin}
supabase_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
backend=$(cd "$supabase_dir/.." && pwd)
cli="$backend/local/node_modules/.bin/supabase"

cluster_stop() {
  [ -n "${tmp:-}" ] || return 0
  "${as_pg[@]}" "$pgbin/pg_ctl" -D "$tmp/data" -m immediate stop >/dev/null 2>&1
  rm -rf "$tmp"
}

free_port() {
  node -e "const s = require('net').createServer().listen(0, '127.0.0.1', () => { console.log(s.address().port); s.close(); })"
}

# Starts the cluster and applies the platform files; sets tmp, port and db_url.
cluster_start() {
  [ -x "$cli" ] || { echo "the Supabase CLI is missing: run scripts/install.sh" >&2; return 1; }
  tmp=$(mktemp -d /tmp/vorlane-supabase.XXXXXX)
  as_pg=()
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$tmp"
    as_pg=(runuser -u postgres --)
  fi
  chmod 700 "$tmp"
  trap cluster_stop EXIT
  local password
  password=$(od -An -N18 -tx1 /dev/urandom | tr -d ' \n')
  # The server user may not be able to see the checkout: run from the temp folder, files through stdin.
  cd "$tmp" || return 1
  "${as_pg[@]}" "$pgbin/initdb" -D "$tmp/data" -U supabase_admin --auth-local=trust --auth-host=scram-sha-256 \
    -E UTF8 --locale=C.UTF-8 >"$tmp/initdb.log" 2>&1 || { cat "$tmp/initdb.log" >&2; return 1; }
  local try
  for try in 1 2 3 4 5; do
    port=$(free_port)
    "${as_pg[@]}" "$pgbin/pg_ctl" -D "$tmp/data" -w -l "$tmp/server.log" \
      -o "-c listen_addresses=127.0.0.1 -p $port -k $tmp -c timezone=UTC -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
      start >/dev/null && break
    [ "$try" -lt 5 ] || { cat "$tmp/server.log" >&2; return 1; }
  done
  local f
  for f in "$backend"/local/platform/*.sql; do
    psql_admin <"$f" >"$tmp/apply.log" 2>&1 || { echo "FAILED to apply ${f#"$backend"/}:" >&2; cat "$tmp/apply.log" >&2; return 1; }
  done
  psql_admin -c "alter role postgres password '$password'" >/dev/null || return 1
  db_url="postgresql://postgres:$password@127.0.0.1:$port/postgres?sslmode=disable"
}

psql_admin() {  # psql arguments...
  "${as_pg[@]}" "$pgbin/psql" -X -q -h "$tmp" -p "$port" -U supabase_admin -d postgres -v ON_ERROR_STOP=1 "$@"
}

supabase_cli() {  # CLI arguments...; the project folder is backend/ (config.toml, migrations/)
  "$cli" --workdir "$backend" "$@"
}

# The schema the migrations made, in pg_dump's stable order: schemas public and private, then the
# platform tables that migrations put policies or triggers on (pg_dump ignores -n once -t is given,
# hence two dumps). Lines naming versions or a run's random key are left out, so the text changes
# only when the schema does.
dump_schema() {
  local dump=("${as_pg[@]}" "$pgbin/pg_dump" -h "$tmp" -p "$port" -U supabase_admin -d postgres --schema-only --no-owner)
  echo '-- Made by backend/supabase/tools/make-schema.sh from migrations/: do not edit, run it again.'
  { "${dump[@]}" -n public -n private && "${dump[@]}" -t auth.users -t storage.objects -t realtime.messages; } |
    sed -e '/^-- Dumped from database version/d' -e '/^-- Dumped by pg_dump version/d' \
        -e '/^\\restrict /d' -e '/^\\unrestrict /d'
}
