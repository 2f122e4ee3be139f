#!/bin/sh
# Sets up the machine and builds everything into build/ (the program folder is build/QIV).
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel
