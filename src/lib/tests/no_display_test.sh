#!/usr/bin/env bash
# vorlane without a display: status 101 and the start-up failure on standard error.
set -uo pipefail
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$tmp" XDG_RUNTIME_DIR="$tmp" XDG_CONFIG_HOME="$tmp" \
  XDG_DATA_HOME="$tmp" XDG_CACHE_HOME="$tmp" "$1" 2>"$tmp/stderr"
status=$?
expected="error while running Vorlane: failed to initialize GTK: cannot open display"
if [ "$status" -ne 101 ] || [ "$(cat "$tmp/stderr")" != "$expected" ]; then
  echo "status $status, standard error:" >&2
  cat "$tmp/stderr" >&2
  exit 1
fi
