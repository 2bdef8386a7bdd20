#!/usr/bin/env bash
# Installs, builds and starts Vorlane on the local backend (its data stays in .local/backend, so
# accounts survive between runs; the backend is stopped again when Vorlane ends).
#   scripts/run.sh [--port N] [arguments for vorlane...]
# The backend listens on port N (default: $VORLANE_BACKEND_PORT, else the local backend's 54321).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

port=${VORLANE_BACKEND_PORT:-}
args=()
while [ $# -gt 0 ]; do
  case $1 in
    --port) [ $# -ge 2 ] || { echo "run: --port needs a number" >&2; exit 2; }; port=$2; shift 2 ;;
    --port=*) port=${1#--port=}; shift ;;
    *) args+=("$1"); shift ;;
  esac
done
if [ -n "$port" ] && ! [[ $port =~ ^[0-9]+$ ]]; then
  echo "run: the port must be a number, not '$port'" >&2
  exit 2
fi

data="$root/.local/backend"
if [ ! -x "$root/build/src/lib/vorlane" ] || [ ! -f "$data/secrets.json" ]; then
  echo "run: first start: packages are installed, Vorlane is built and its local backend set up;" \
    "this takes several minutes (later starts take seconds)"
fi
"$root/scripts/install.sh"

mkdir -p "$data"
backend="$root/backend/local/bin/local-backend"
echo "run: starting the local backend (data in ${data#"$root"/})"
settings=$("$backend" start --data "$data" ${port:+--port "$port"})
url=$(sed -n 's/^VORLANE_BACKEND_URL=//p' <<<"$settings")
key=$(sed -n 's/^VORLANE_BACKEND_KEY=//p' <<<"$settings")
trap '"$backend" stop --data "$data" >/dev/null 2>&1 || true' EXIT

# Only the program is built, with the backend's address and key embedded in its interface; the
# build shows its own progress.
echo "run: building Vorlane"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORLANE_BACKEND_URL="$url" -DVORLANE_BACKEND_KEY="$key" >/dev/null
cmake --build "$root/build" --target vorlane

echo "run: local backend at $url; e-mails (verification links, reset codes): $url/outbox"
"$root/build/src/lib/vorlane" ${args[@]+"${args[@]}"}
