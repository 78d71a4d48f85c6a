#!/bin/sh
# Builds everything with warnings as errors and runs the tests.
#   ./test.sh              the suite
#   ./test.sh --sanitize   the suite under the address and undefined-behaviour sanitizers
set -eu
cd "$(dirname "$0")"
. tools/setup.sh
BUILD=${BUILD:-build}
EXTRA=""
if [ "${1:-}" = "--sanitize" ]; then
  BUILD=${BUILD}-sanitize
  EXTRA="-DSKYMERGE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"
fi
# Tests and benchmarks on explicitly: run.sh turns them off in the same build folder.
cmake -S . -B "$BUILD" -G Ninja -DSKYMERGE_WERROR=ON -DSKYMERGE_TESTS=ON -DSKYMERGE_BENCH=ON $EXTRA >/dev/null
cmake --build "$BUILD"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"
"./$BUILD/skymerge" --headless --frames 120 --quiet
