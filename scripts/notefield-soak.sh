#!/bin/sh
# Holds the note field against its model for longer than the test suite does, with new seeds:
# 10 minutes unless QIV_MODEL_SECONDS says otherwise; QIV_MODEL_SEED sets the first seed (to
# repeat a run), QIV_MODEL_ACTIONS the actions a seed, QIV_MODEL_SETUP one setup for all seeds
# (such as "start=case1 wrap=1"; see tests/main/notefield_soak.cpp). On a failure it prints the seed, the
# shortest list of actions that still fails, and a row for the replay tables of the tests.
set -eu
cd "$(dirname "$0")/.."
[ -d build ] || ./scripts/build.sh
cmake --build build --target notefield_soak
QT_QPA_PLATFORM=offscreen exec ./build/tests/main/notefield_soak
