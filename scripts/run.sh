#!/usr/bin/env bash
# Installs what is missing, builds the deck editor and the data it reads (no tests, no
# benchmarks) and starts Tallowmere on the bundled sample catalogue (arguments are passed on: a
# deck file to open).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# A first configuration leaves the tests and benchmarks out; a build folder configured before
# keeps its options, and only the editor is built in it either way.
if [ ! -f "$root/build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DTALLOWMERE_TESTS=OFF -DTALLOWMERE_BENCH=OFF >/dev/null
fi
cmake --build "$root/build" -j"$(nproc)" --target tallowmere
exec "$root/build/bin/tallowmere" "$@"
