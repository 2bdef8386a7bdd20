# Sourced by backend/tests/sql/run.sh and lib.sh here: a throwaway PostgreSQL 15 cluster shaped as a
# hosted project. supabase_admin is the superuser and the platform schemas of backend/local/platform/
# are in; what a project holds is applied as `postgres`, which is not one. It is reachable through a
# socket in its private temp folder ($tmp; PGHOST and PGPORT name it), with `cluster_start tcp` also on
# 127.0.0.1 with a password made for this run ($db_url), for programs that take only a URL. It is
# removed when the shell exits.
pgbin=${PGBIN:-/usr/lib/postgresql/15/bin}
cluster_backend=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

cluster_stop() {
  [ -n "${tmp:-}" ] || return 0
  "${as_pg[@]}" "$pgbin/pg_ctl" -D "$tmp/data" -m immediate stop >/dev/null 2>&1
  rm -rf "$tmp"
}

free_port() {
  node -e "const s = require('net').createServer().listen(0, '127.0.0.1', () => { console.log(s.address().port); s.close(); })"
}

# As the superuser, through the socket.
psql_admin() {  # psql arguments...
  "$pgbin/psql" -X -q -U supabase_admin -d postgres -v ON_ERROR_STOP=1 "$@"
}

cluster_apply() {  # role, files...: each file as that role; a failure names the file and shows why
  local role=$1 f
  shift
  for f in "$@"; do
    "$pgbin/psql" -X -q -U "$role" -d postgres -v ON_ERROR_STOP=1 -f "$f" >"$tmp/apply.log" 2>&1 ||
      { echo "FAILED to apply ${f#"$cluster_backend"/}:"; cat "$tmp/apply.log"; return 1; } >&2
  done
}

cluster_start() {  # [tcp]; sets tmp and port, with tcp also db_url; says what failed on standard error
  local tcp=${1:-} listen="''" password try
  tmp=$(mktemp -d /tmp/vorlane-cluster.XXXXXX) || return 1
  as_pg=()
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$tmp"
    as_pg=(runuser -u postgres --)
  fi
  chmod 700 "$tmp"
  trap cluster_stop EXIT
  # The server's user may not be able to enter the working folder (a checkout under /root): it
  # starts from the temp folder.
  (cd "$tmp" && "${as_pg[@]}" "$pgbin/initdb" -D "$tmp/data" -U supabase_admin --auth-local=trust \
    --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8) >"$tmp/initdb.log" 2>&1 ||
    { echo "initdb failed:"; cat "$tmp/initdb.log"; return 1; } >&2
  port=5432
  for try in 1 2 3 4 5; do
    [ -z "$tcp" ] || { port=$(free_port); listen=127.0.0.1; }
    (cd "$tmp" && "${as_pg[@]}" "$pgbin/pg_ctl" -D "$tmp/data" -w -l "$tmp/server.log" \
      -o "-c listen_addresses=$listen -p $port -k $tmp -c timezone=UTC -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
      start) >/dev/null && break
    # Another program may have taken the free port since it was picked: only then is a new one worth a try.
    [ -n "$tcp" ] && [ "$try" -lt 5 ] || { echo "the server did not start:"; cat "$tmp/server.log"; return 1; } >&2
  done
  export PGHOST=$tmp PGPORT=$port
  cluster_apply supabase_admin "$cluster_backend"/local/platform/*.sql || return 1
  [ -n "$tcp" ] || return 0
  password=$(od -An -N18 -tx1 /dev/urandom | tr -d ' \n')
  psql_admin -c "alter role postgres password '$password'" >/dev/null || return 1
  db_url="postgresql://postgres:$password@127.0.0.1:$port/postgres?sslmode=disable"
}
