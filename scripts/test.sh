#!/bin/sh
# Sets up the machine, builds, and runs every test: the suite as built for use, the suite again
# built with AddressSanitizer and UndefinedBehaviorSanitizer, and every fuzz target for a short
# fixed time.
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

# Each fuzz target for a short fixed time; scripts/fuzz.sh runs them longer.
echo "== the fuzz targets, ${QIV_FUZZ_SECONDS:-30} s each"
./scripts/fuzz.sh "${QIV_FUZZ_SECONDS:-30}"
