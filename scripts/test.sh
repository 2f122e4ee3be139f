#!/bin/sh
# Sets up the machine, builds, and runs every test.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
cd build
ctest --output-on-failure --parallel "$(nproc)" "$@"
