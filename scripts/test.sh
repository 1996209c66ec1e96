#!/usr/bin/env bash
# Installs what is needed, builds and runs every test. `scripts/test.sh asan` does the
# same with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
scripts/install-deps.sh
scripts/build.sh "$preset"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
ctest --preset "$preset" -j "$(nproc)"
