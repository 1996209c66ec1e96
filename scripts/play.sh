#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it in a window. Without a display
# it runs a headless session instead and says so. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
game=build/release/calmbox
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "play: no display found, running a headless session (see README for the options)"
  exec "$game" --headless "$@"
fi
exec "$game" "$@"
