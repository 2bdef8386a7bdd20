# Sourced by the tools here: the Supabase CLI against a throwaway cluster shaped as a hosted project
# (cluster.sh), which it reaches on 127.0.0.1 with a password, because the CLI takes only a URL.
source "$(dirname "${BASH_SOURCE[0]}")/cluster.sh"
supabase_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
backend=$(cd "$supabase_dir/.." && pwd)
cli="$backend/local/node_modules/.bin/supabase"

# Starts the cluster (cluster.sh) with its TCP listener; sets tmp, port and db_url.
supabase_cluster_start() {
  [ -x "$cli" ] || { echo "the Supabase CLI is missing: run scripts/install.sh" >&2; return 1; }
  cluster_start tcp
}

supabase_cli() {  # CLI arguments...; the project folder is backend/ (config.toml, migrations/)
  "$cli" --workdir "$backend" "$@"
}

# The schema the migrations made, in pg_dump's stable order: schemas public and private, then the
# platform tables that migrations put policies or triggers on (pg_dump ignores -n once -t is given,
# hence two dumps). Lines naming versions or a run's random key are left out, so the text changes
# only when the schema does.
dump_schema() {
  local dump=("$pgbin/pg_dump" -U supabase_admin -d postgres --schema-only --no-owner)
  echo '-- Made by backend/supabase/tools/make-schema.sh from migrations/: do not edit, run it again.'
  { "${dump[@]}" -n public -n private && "${dump[@]}" -t auth.users -t storage.objects -t realtime.messages; } |
    sed -e '/^-- Dumped from database version/d' -e '/^-- Dumped by pg_dump version/d' \
        -e '/^\\restrict /d' -e '/^\\unrestrict /d'
}
