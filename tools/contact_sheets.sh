#!/bin/sh
# Regenerates the contact sheets docs/screens_en.png, docs/screens_cn.png and
# docs/screens_tc.png: every screen of the screen check's tour, side by side, a quarter
# size. Run from the project folder after a build (./test.sh or cmake --build build).
set -e
build=${1:-build}
dir=$(cd "$(dirname "$0")/.." && pwd)/docs
mkdir -p "$dir"
# One process per language: each boots the whole game once.
for lang in en cn tc; do
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
  SCREEN_SHEET_DIR="$dir" "$build/tests/game/screens/game_screen_check_tests" \
    --gtest_also_run_disabled_tests --gtest_filter="*DISABLED_ContactSheet/$lang"
done
echo "$dir/screens_en.png, screens_cn.png, screens_tc.png: written where their pixels changed"
