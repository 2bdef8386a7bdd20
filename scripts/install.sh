#!/usr/bin/env bash
# Installs everything a fresh Debian 12 machine needs to build, run and test Vorlane.
# Idempotent: when every package is present it only checks and returns.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$root/scripts/packages.txt")
missing=()
for pkg in "${wanted[@]}"; do
  # nodejs may come from another repository (any Node.js >= 20 will do).
  if [ "$pkg" = nodejs ] && command -v node >/dev/null && \
     [ "$(node -p 'process.versions.node.split(".")[0]')" -ge 20 ]; then
    continue
  fi
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "install: ${#missing[@]} Debian packages to install (a few minutes the first time): ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd=sudo
  $sudo_cmd apt-get update -qq
  # One line per package as it is fetched, unpacked and set up.
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}" |
    { grep --line-buffered -E '^(Get:|Setting up )' || true; } | sed -u 's/^/install: /'
fi

# npm packages, from the committed lock files only.
for dir in ui backend/local; do
  [ -f "$root/$dir/package-lock.json" ] || continue
  stamp="$root/$dir/node_modules/.lock-stamp"
  if [ ! -f "$stamp" ] || ! cmp -s "$root/$dir/package-lock.json" "$stamp"; then
    echo "install: npm ci in $dir (the locked npm packages; up to a minute the first time)"
    (cd "$root/$dir" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$root/$dir/package-lock.json" "$stamp"
  fi
done
