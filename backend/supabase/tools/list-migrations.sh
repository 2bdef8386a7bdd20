#!/usr/bin/env bash
# Adds every migration not yet in backend/supabase/migrations.sha256 to its end. Lines already there
# are never rewritten: a committed migration does not change (a new migration does the change).
set -euo pipefail
cd "$(dirname "$0")/.."
touch migrations.sha256
for f in migrations/*.sql; do
  grep -q "  $f\$" migrations.sha256 || { sha256sum "$f" >>migrations.sha256; echo "listed $f"; }
done
