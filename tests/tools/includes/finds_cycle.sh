#!/bin/sh
# finds_cycle.sh CHECK DIR: builds in DIR a tree where game/a and game/a/b include each
# other and app includes both, then expects CHECK to fail naming just the two includes of
# the cycle, and to pass once one of them is gone.
set -u
check=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir/game/a/b" "$dir/app" "$dir/engine/base"
printf '#include "game/a/b/Y.h"\n#include "engine/base/E.h"\n' >"$dir/game/a/X.cpp"
printf '#pragma once\n#include "game/a/X.h"\n' >"$dir/game/a/b/Y.h"
printf '#pragma once\n' >"$dir/game/a/X.h"
printf '#pragma once\n#include <vector>\n' >"$dir/engine/base/E.h"
printf '#include "game/a/X.h"\n#include "game/a/b/Y.h"\n' >"$dir/app/main.cpp"

out=$(sh "$check" --cycles "$dir" 2>&1)
status=$?
fail() {
  echo "$1"
  echo "$out"
  exit 1
}
[ "$status" = 1 ] || fail "expected status 1 with a cycle, got $status"
echo "$out" | grep -q '^  game/a -> game/a/b: game/a/X.cpp $' || fail "the downward include is not named"
echo "$out" | grep -q '^  game/a/b -> game/a: game/a/b/Y.h $' || fail "the upward include is not named"
echo "$out" | grep -q 'app ->' && fail "an include outside the cycle is named"
echo "$out" | grep -q 'engine' && fail "an include outside the cycle is named"

list=$(sh "$check" "$dir" 2>/dev/null)
echo "$list" | grep -q '^app -> game/a (1)$' || { out=$list; fail "the listing lacks app -> game/a"; }

printf '#pragma once\n' >"$dir/game/a/b/Y.h"
out=$(sh "$check" --cycles "$dir" 2>&1)
status=$?
[ "$status" = 0 ] || fail "expected status 0 without a cycle, got $status"
[ -z "$out" ] || fail "expected no output without a cycle"
echo "finds_cycle: ok"
