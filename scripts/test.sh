#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test
# headless; then the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# short run of every fuzz target.
#   TALLOWMERE_QUICK=1 skips the sanitizer build and the fuzz runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

"$root/scripts/install-deps.sh"

echo "== Build and test"
# Built with the hardening of a Debian package, so that the package below is made from the
# very build the tests ran on.
hardening=OFF
if command -v dpkg-buildflags >/dev/null; then hardening=ON; fi
cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLOWMERE_WERROR=ON \
      -DTALLOWMERE_HARDENING=$hardening -DTALLOWMERE_INSTALL_PKGDIR=lib/tallowmere >/dev/null
cmake --build "$root/build-test" -j"$jobs"
ctest --test-dir "$root/build-test" --output-on-failure -j"$jobs"

echo "== Install"
# The suite installed as a user installs it: the programs reached through PREFIX/bin find their
# data in their real folder and keep nothing of their own there; the desktop entries, the deck
# file type, the manual pages and the AppStream metadata are valid.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/usr"
follow_links() { # every program in $1/bin resolves to a program
    for link in "$1"/bin/*; do
        target=$(readlink -e "$link") || { echo "Dangling link: $link"; exit 1; }
        [ -x "$target" ] || { echo "Not a program: $link -> $target"; exit 1; }
    done
}
cmake --install "$root/build-test" --prefix "$prefix" >/dev/null
follow_links "$prefix"
"$prefix/bin/tmtool" catalogue check "$prefix/lib/tallowmere/CardList.dat" | tail -1
shown=$(HOME="$work/home" XDG_DATA_HOME="$work/home/data" "$prefix/bin/tmtool" config show 2>&1 >/dev/null)
grep -qx "Catalogue: $prefix/lib/tallowmere/CardList.dat" <<<"$shown"
grep -qx "Pictures: $work/home/data/tallowmere/" <<<"$shown"
for entry in "$prefix"/share/applications/*.desktop; do
    if [ -e "$entry" ]; then desktop-file-validate "$entry"; fi
done
if command -v update-mime-database >/dev/null && [ -d "$prefix/share/mime/packages" ]; then
    update-mime-database "$prefix/share/mime" 2>/dev/null
    [ -f "$prefix/share/mime/application/x-tallowmere-deck.xml" ]
fi
for link in "$prefix"/bin/*; do
    page="$prefix/share/man/man1/$(basename "$link").1.gz"
    [ -f "$page" ] || { echo "No manual page: $page"; exit 1; }
    if command -v man >/dev/null; then
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
    fi
done
if command -v appstreamcli >/dev/null; then
    for metainfo in "$prefix"/share/metainfo/*.xml; do
        [ -e "$metainfo" ] && appstreamcli validate --no-net "$metainfo" >/dev/null
    done
fi
# A package folder given absolute lies outside the prefix: the links still resolve.
cmake -S "$root" -B "$root/build-test" -DTALLOWMERE_INSTALL_PKGDIR="$work/opt/tallowmere" >/dev/null
cmake --install "$root/build-test" --prefix "$work/other" >/dev/null
cmake -S "$root" -B "$root/build-test" -DTALLOWMERE_INSTALL_PKGDIR=lib/tallowmere >/dev/null
follow_links "$work/other"
[ -f "$work/opt/tallowmere/CardList.dat" ]
# The package, and what a Debian maintainer's check says of it.
(cd "$root/build-test" && cpack -G DEB >/dev/null)
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$root"/build-test/tallowmere_*.deb
fi
echo "Installed and checked."

if [ "${TALLOWMERE_QUICK:-0}" = "1" ]; then
    exit 0
fi

echo "== Sanitizers"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTALLOWMERE_SANITIZE=ON \
      -DTALLOWMERE_BENCH=OFF -DTALLOWMERE_WERROR=ON >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"

echo "== Fuzz targets"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTALLOWMERE_FUZZ=ON -DTALLOWMERE_GUI=OFF -DTALLOWMERE_TESTS=OFF -DTALLOWMERE_BENCH=OFF >/dev/null
cmake --build "$root/build-fuzz" -j"$jobs"
for target in "$root"/build-fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus="$root/build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds="$root/fuzz/seeds/${name#fuzz_}"
    echo "-- $name"
    log="$root/build-fuzz/$name.log"
    status=0
    "$target" -max_total_time="${TALLOWMERE_FUZZ_SECONDS:-20}" -print_final_stats=1 \
        -artifact_prefix="$root/build-fuzz/$name-" "$corpus" \
        $( [ -d "$seeds" ] && echo "$seeds" ) >"$log" 2>&1 || status=$?
    grep -E "stat::number_of_executed_units|ERROR|SUMMARY" "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -40 "$log"
        exit 1
    fi
done
echo "All tests passed."
