#!/bin/sh
# Lists which folder includes which, for the sources under game/, app/ and engine/
# (an include of "game/battle/blocks/CubeObject.h" from game/battle/levels/X.cpp is the
# edge game/battle/levels -> game/battle/blocks), and fails when the folders form a cycle.
#   tools/folder_includes.sh [PROJECT_DIR]         the edges with their include counts
#   tools/folder_includes.sh --cycles [PROJECT_DIR] only the check: nothing printed when sound
# Exit status: 0 without a cycle, 1 with one (its folders and the includes that close it
# are printed), 2 on a usage error.
set -eu

list=1
if [ "${1:-}" = "--cycles" ]; then
  list=0
  shift
fi
root=${1:-.}
if [ ! -d "$root/game" ]; then
  echo "folder_includes: no game/ under '$root'" >&2
  exit 2
fi
cd "$root"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One line per include between two folders: "from to file".
find game app engine -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort |
  while read -r file; do
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" |
      while read -r header; do
        case "$header" in */*) ;; *) continue ;; esac
        from=${file%/*}
        to=${header%/*}
        [ "$from" = "$to" ] || printf '%s %s %s\n' "$from" "$to" "$file"
      done
  done >"$tmp/includes"

awk '{print $1, $2}' "$tmp/includes" | LC_ALL=C sort | uniq -c |
  awk '{print $2, $3, $1}' >"$tmp/edges"

if [ "$list" = 1 ]; then
  awk '{printf "%s -> %s (%d)\n", $1, $2, $3}' "$tmp/edges"
fi

# An edge closes a cycle when its target reaches its source again: the reach of every
# folder by closure over the edges (a few dozen folders).
awk '
  { n[$1] = 1; n[$2] = 1; reach[$1, $2] = 1; count[$1, $2] = $3 }
  END {
    for (k in n) for (i in n) if ((i, k) in reach) for (j in n) if ((k, j) in reach)
      reach[i, j] = 1
    for (e in count) {
      split(e, ends, SUBSEP)
      if ((ends[2], ends[1]) in reach) printf "%s -> %s\n", ends[1], ends[2]
    }
  }' "$tmp/edges" | LC_ALL=C sort >"$tmp/cyclic"
[ -s "$tmp/cyclic" ] || exit 0
echo "folder cycle: each of these includes is part of one (from -> to: the files)" >&2
while read -r from arrow to; do
  files=$(awk -v f="$from" -v t="$to" '$1 == f && $2 == t { print $3 }' "$tmp/includes" |
    LC_ALL=C sort -u | tr '\n' ' ')
  echo "  $from -> $to: $files" >&2
done <"$tmp/cyclic"
exit 1
