#!/usr/bin/env bash
# Runs a command on a display of its own (a fresh Xvfb, which picks a free display number itself)
# with fresh HOME and XDG folders, so that engine tests can run in parallel.
set -euo pipefail
tmp=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/home" "$tmp/run" "$tmp/config" "$tmp/data" "$tmp/cache"
chmod 700 "$tmp/run"
mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
if ! read -r display <"$tmp/display"; then
  cat "$tmp/xvfb.log" >&2
  exit 1
fi
status=0
env DISPLAY=":$display" HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/config" \
  XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache" MESA_SHADER_CACHE_DISABLE=true "$@" || status=$?
exit "$status"
