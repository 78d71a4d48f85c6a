#!/bin/sh
# Regenerates the contact sheets docs/screens_en.png, docs/screens_cn.png and
# docs/screens_tc.png: every screen of the screen check's tour, side by side, a quarter
# size; and docs/dev_panel.png, the developer panel with its fields filled before its
# Enter. Run from the project folder after a build (./test.sh or cmake --build build).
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
# tests/app/scripts/dev_panel.txt up to its Enter, then a picture.
script=$(mktemp)
sed '/^tap-object btnLevelEnter/,$d' "$dir/../tests/app/scripts/dev_panel.txt" > "$script"
printf 'screenshot %s\nquit\n' "$dir/dev_panel.png" >> "$script"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SKYMERGE_DEV_PANEL=1 \
  "$build/skymerge" --headless --quiet --clock 1767225600 --tz +08:00 --seed 7 --script "$script"
rm -f "$script"
"$build/tools/pictures/skymerge_picture" "$dir/dev_panel.png" >/dev/null
echo "$dir/screens_en.png, screens_cn.png, screens_tc.png, dev_panel.png: written where their pixels changed"
