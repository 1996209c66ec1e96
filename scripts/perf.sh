#!/usr/bin/env bash
# The performance suite in one command: builds Release with the benchmarks and the CGAL peer
# (build/perf), runs every benchmark, the game's own start-up and memory runs and the
# instruction counts under callgrind, and writes docs/performance.md.
#   scripts/perf.sh            the full suite (about 18 minutes on 15 shared cores at load 25-50, mostly callgrind)
#   scripts/perf.sh --quick    a short run that checks the suite works; its figures are not for quoting
# CALMBOX_PERF_OUT chooses another page to write; CALMBOX_PERF_JOBS the callgrind runs side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
CALMBOX_WITH_PERF=1 scripts/install-deps.sh
scripts/build.sh perf
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
python3 bench/scripted/perf_suite.py --build build/perf --out "${CALMBOX_PERF_OUT:-docs/performance.md}" \
  --jobs "${CALMBOX_PERF_JOBS:-4}" "$@"
