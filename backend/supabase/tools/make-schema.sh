#!/usr/bin/env bash
# Writes backend/supabase/schema.sql: the schema after every migration, pushed by the Supabase CLI
# into a throwaway cluster shaped as a hosted project. Run it after adding a migration.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
supabase_cluster_start
supabase_cli db push --db-url "$db_url" --yes >"$tmp/push.log" 2>&1 || { cat "$tmp/push.log" >&2; exit 1; }
dump_schema >"$tmp/schema.sql"
cp "$tmp/schema.sql" "$supabase_dir/schema.sql"
echo "wrote backend/supabase/schema.sql"
