#!/usr/bin/env bash
# Installs, builds and starts Vorlane on the local backend (its data stays in .local/backend, so
# accounts survive between runs; the backend is stopped again when Vorlane ends).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install.sh"

data="$root/.local/backend"
mkdir -p "$data"
backend="$root/backend/local/bin/local-backend"
settings=$("$backend" start --data "$data")
url=$(sed -n 's/^VORLANE_BACKEND_URL=//p' <<<"$settings")
key=$(sed -n 's/^VORLANE_BACKEND_KEY=//p' <<<"$settings")
trap '"$backend" stop --data "$data" >/dev/null 2>&1 || true' EXIT
echo "run: local backend at $url (e-mails: $url/outbox)"

# The interface is built with the backend's address and key embedded.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORLANE_BACKEND_URL="$url" -DVORLANE_BACKEND_KEY="$key" >/dev/null
VORLANE_SKIP_ASAN=1 "$root/scripts/build.sh"
"$root/build/src/lib/vorlane" "$@"
