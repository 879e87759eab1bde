#!/usr/bin/env bash
# Installs what is missing, builds everything and starts Tallowmere, the deck editor, on the
# bundled sample catalogue (arguments are passed on: a deck file to open).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)"
exec "$root/build/bin/tallowmere" "$@"
