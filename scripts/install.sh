#!/usr/bin/env bash
# Installs everything a fresh Debian 12 machine needs to build, run and test Vorlane.
# Idempotent: when every package is present it only checks and returns.
#   scripts/install.sh [debian] [ui] [backend/local]
# Without arguments all three: the Debian packages first, then both npm folders side by side.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

debian() {
  local wanted missing=() pkg sudo_cmd=""
  mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$root/scripts/packages.txt")
  for pkg in "${wanted[@]}"; do
    # nodejs may come from another repository (any Node.js >= 20 will do).
    if [ "$pkg" = nodejs ] && command -v node >/dev/null && \
       [ "$(node -p 'process.versions.node.split(".")[0]')" -ge 20 ]; then
      continue
    fi
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "install: ${#missing[@]} Debian packages to install (a few minutes the first time): ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || sudo_cmd=sudo
  $sudo_cmd apt-get update -qq
  # One line per package as it is fetched, unpacked and set up.
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}" |
    { grep --line-buffered -E '^(Get:|Setting up )' || true; } | sed -u 's/^/install: /'
}

# npm packages, from the committed lock files only.
npm_folder() {  # folder under the checkout
  local dir=$1 stamp="$root/$1/node_modules/.lock-stamp"
  [ ! -f "$stamp" ] || ! cmp -s "$root/$dir/package-lock.json" "$stamp" || return 0
  echo "install: npm ci in $dir (the locked npm packages; up to a minute the first time)"
  (cd "$root/$dir" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$root/$dir/package-lock.json" "$stamp"
}

parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(debian ui backend/local)
pids=()
for part in "${parts[@]}"; do
  case $part in
    debian) debian ;;
    ui | backend/local) npm_folder "$part" & pids+=($!) ;;
    *) echo "install: unknown part '$part' (debian, ui, backend/local)" >&2; exit 2 ;;
  esac
done
status=0
for pid in ${pids[@]+"${pids[@]}"}; do wait "$pid" || status=1; done
exit $status
