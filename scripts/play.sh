#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it in a window. Without a display it
# plays the scripted walkthrough headless instead (first launch to the pop-it board, every
# bubble popped, home again) and says where its screenshots are. Extra arguments go to the
# game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
game=build/release/calmbox
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  out="${CALMBOX_PLAY_OUT:-build/play}"
  echo "play: no display found; playing the walkthrough headless, screenshots go to $out/"
  scripts/popit-walkthrough.py --game "$game" --out "$out"
  echo "play: open $out/popit-full.png and $out/popit-refilled.png to see the board; the run's log is $out/walkthrough.log"
  exit 0
fi
exec "$game" "$@"
