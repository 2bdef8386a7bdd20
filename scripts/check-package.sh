#!/usr/bin/env bash
# Builds the Debian package from build/ (cpack -G DEB), installs it on this machine with its
# dependencies, and checks what the package promises: the desktop entry is the handler of vorlane:
# links, and the installed program starts (its interface sends its first command) on a display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/build"

rm -f vorlane_*.deb
cpack -G DEB >/dev/null
deb=$(ls "$PWD"/vorlane_*.deb)
echo "package: $deb"

sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd=sudo
# apt installs the local file and what it depends on in one step (dpkg -i, then the missing
# dependencies), waiting for the package database if another install holds it.
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq -o DPkg::Lock::Timeout=600 \
  --no-install-recommends "$deb" >/dev/null
version=$(dpkg-query -W -f='${Version}' vorlane)
[ "$version" = "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' CMakeCache.txt)" ] ||
  { echo "installed vorlane is $version, not the one just built" >&2; exit 1; }
desktop-file-validate /usr/share/applications/vorlane.desktop

# The system's handler list, as a fresh user sees it (no choices of their own).
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
handler=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION HOME="$home" XDG_CONFIG_HOME="$home/config" \
  XDG_DATA_HOME="$home/data" xdg-mime query default x-scheme-handler/vorlane)
[ "$handler" = vorlane.desktop ] ||
  { echo "x-scheme-handler/vorlane is handled by '$handler', not vorlane.desktop" >&2; exit 1; }

# The installed program on a display of its own, until its interface has sent its first command.
"$root/platform/shell/tests/with_display.sh" bash -c '
  fifo=$(mktemp -u) && mkfifo "$fifo"
  VORLANE_TRACE_STARTUP=1 /usr/bin/vorlane 2>"$fifo" &
  program=$!
  started=1
  while IFS= read -r -t 60 line; do
    if [[ $line == vorlane-first-command* ]]; then started=0; break; fi
  done <"$fifo"
  kill "$program" 2>/dev/null; wait "$program" 2>/dev/null; rm -f "$fifo"
  [ $started -eq 0 ] || echo "the installed program did not start its interface" >&2
  exit $started'
echo "package: installed, handles vorlane: links, starts"
