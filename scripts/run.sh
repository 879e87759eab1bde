#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the main program on the bundled
# sample catalogue.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)"
exec "$root/build/bin/tmtool" catalogue check "$root/build/bin/CardList.dat"
