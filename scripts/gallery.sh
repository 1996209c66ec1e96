#!/usr/bin/env bash
# Writes a screenshot of every scene of the build into docs/gallery/ (scene-<name>.png, after
# FRAMES frames, default 90) and the index docs/gallery/scenes.md that the README links.
#   scripts/gallery.sh [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-90}"
[[ -x build/debug/calmbox ]] || scripts/build.sh debug
game=build/debug/calmbox
out=docs/gallery
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
index="$out/scenes.md"
{
  echo "# Every scene of the build"
  echo
  echo "Written by \`scripts/gallery.sh\`: each scene opened headless (540 x 960) on its own, after $frames frames."
  echo
  echo "| Index | Scene | Picture |"
  echo "|---|---|---|"
} > "$index"
while read -r number name; do
  picture="scene-$name.png"
  if "$game" --headless --scene "$name" --frames "$frames" --seed 1 --prefs "$work/prefs-$name.json" \
       --screenshot "$frames:$out/$picture" > "$work/$name.log" 2>&1; then
    echo "| $number | $name | ![$name]($picture) |" >> "$index"
    echo "gallery: $out/$picture"
  else
    echo "gallery: scene $name did not run (log: $(tail -1 "$work/$name.log"))" >&2
    echo "| $number | $name | (did not run) |" >> "$index"
  fi
done < <("$game" --list-scenes)
