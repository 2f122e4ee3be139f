#!/bin/sh
# Builds the fuzz targets with clang into build-fuzz/ and runs each for the given number of
# seconds (default 600), starting from its seeds with its dictionary in a fresh corpus.
#   ./scripts/fuzz.sh [seconds] [target ...]
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-600}
[ $# -gt 0 ] && shift

# target, its test folder, its seeds and its dictionary below that folder
table="
fuzz_appended_archive tests/sfx fuzz-seeds fuzz.dict
fuzz_rtf tests/platform/documents fuzz-seeds/rtf fuzz-rtf.dict
fuzz_pictures tests/platform/pictures fuzz-seeds/pictures fuzz-pictures.dict
fuzz_sitefile tests/formats fuzz-seeds/sitefile fuzz-sitefile.dict
fuzz_config tests/formats fuzz-seeds/config fuzz-config.dict
"
targets=${*:-$(echo "$table" | awk 'NF { print $1 }')}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQIV_FUZZ=ON >/dev/null
# shellcheck disable=SC2086
cmake --build build-fuzz --target $targets

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
for target in $targets; do
  set -- $(echo "$table" | awk -v t="$target" '$1 == t')
  [ $# -eq 4 ] || { echo "no fuzz target $target" >&2; exit 2; }
  echo "== $target, $seconds s"
  mkdir -p "$corpus/$target"
  cp "$root/$2/$3"/* "$corpus/$target/"
  # A single input that takes seconds is a fault of its own: no reader should be that slow.
  "build-fuzz/$2/$target" -max_total_time="$seconds" -timeout=10 -dict="$root/$2/$4" \
    -print_final_stats=1 "$corpus/$target"
done
