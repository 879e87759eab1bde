#!/usr/bin/env bash
# Imports the whole of the community's real card data (../shared/carddata beside the project)
# and fails on any file not read, any card key unaccounted for, any ring-bearer of the data not
# typed as one, or a wrong value among the real cards checked by hand (tests/model/
# RealCardDataTest.cpp). Without the data folder it says so and checks nothing.
# Usage: scripts/check-card-data.sh [BUILD_DIR]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
data=$root/../shared/carddata

if [ ! -d "$data/cards" ]; then
    echo "No card data at $data: the real-data check is skipped."
    exit 0
fi

cmake --build "$build" --target model_tests tmtool -j2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The import's own report: what was skipped and why, then the count of card keys.
status=0
"$build/bin/tmtool" catalogue import-hjson "$data/cards" -o "$tmp/CardList.dat" >"$tmp/report.txt" || status=$?
if [ "$status" -gt 1 ]; then
    cat "$tmp/report.txt"
    echo "The import failed (exit $status)."
    exit 1
fi
tail -n 1 "$tmp/report.txt"

"$build/tests/model_tests" --gtest_filter='RealCardData.*' --gtest_brief=1
