#!/bin/sh
# Sets up the machine, builds, and runs every test: the suite as built for use, the suite again
# built with AddressSanitizer and UndefinedBehaviorSanitizer, and the archive fuzz target for a
# short fixed time.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
./scripts/build.sh
(cd build && ctest --output-on-failure --parallel "$(nproc)" "$@")

echo "== the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQIV_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:suppressions=$root/tests/sanitizers/asan.supp"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest --output-on-failure --parallel "$(nproc)" "$@")

echo "== the archive fuzz target, ${QIV_FUZZ_SECONDS:-60} s"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQIV_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz_appended_archive
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp tests/sfx/fuzz-seeds/* "$corpus/"
(cd build-fuzz && ./tests/sfx/fuzz_appended_archive -max_total_time="${QIV_FUZZ_SECONDS:-60}" \
  -dict="$root/tests/sfx/fuzz.dict" -print_final_stats=1 "$corpus")
