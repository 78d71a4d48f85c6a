#!/bin/sh
# Builds and starts the game. Extra arguments go to skymerge (e.g. --headless --frames 600).
set -eu
cd "$(dirname "$0")"
. tools/setup.sh
BUILD=${BUILD:-build}
cmake -S . -B "$BUILD" -G Ninja -DSKYMERGE_TESTS=OFF -DSKYMERGE_BENCH=OFF >/dev/null
cmake --build "$BUILD" --target skymerge
exec "./$BUILD/skymerge" "$@"
