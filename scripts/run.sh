#!/usr/bin/env bash
# Installs, builds and starts Vorlane.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install.sh"
VORLANE_SKIP_ASAN=1 "$root/scripts/build.sh"
