#!/usr/bin/env bash
# The whole game under load, one command per check (figures in docs/reliability.md).
#
#   scripts/soak.sh [play [FRAMES]]  release build: FRAMES (default 1,000,000) of seeded random
#                                    play through every scene; report in build/soak/play.csv
#   scripts/soak.sh asan [FRAMES]    the same under the address and undefined-behaviour
#                                    sanitizers (default 100,000 frames), leaks checked at exit
#   scripts/soak.sh cycles [N]       asan build: every scene loaded and left N times (default
#                                    1,000), leaks and orphan objects checked (SceneCycleTest)
#   scripts/soak.sh tsan             thread sanitizer over the ad network's thread, the prefs
#                                    writer and the audio mixer, rewards and quits included
#   scripts/soak.sh kill             the soap game killed at random moments (CoinKillTest)
#
# Environment: CALMBOX_SOAK_SEED (default 1), CALMBOX_JOBS (build jobs, default 4).
# A soak fails on a crash, a sanitizer report, an orphan object or growth (see its report's
# closing lines); the report's rows are the resident-memory and live-object curves.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mode="${1:-play}"
jobs="${CALMBOX_JOBS:-4}"
seed="${CALMBOX_SOAK_SEED:-1}"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

build() { # preset, targets...
  local preset="$1"
  shift
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs" --target "$@"
}

soak() { # preset, frames
  local preset="$1" frames="$2" out="$root/build/soak"
  build "$preset" calmbox
  mkdir -p "$out"
  rm -f "$out/$preset-prefs.json"
  echo "soak: $frames frames of the $preset build, seed $seed; report $out/$preset.csv"
  local status=0
  "build/$preset/calmbox" --soak "$out/$preset.csv" --frames "$frames" --seed "$seed" \
    --prefs "$out/$preset-prefs.json" 2> "$out/$preset-log.txt" || status=$?
  grep '^#' "$out/$preset.csv" || true
  [[ $status -eq 0 ]] || tail -20 "$out/$preset-log.txt"
  return $status
}

case "$mode" in
  play) soak release "${2:-1000000}" ;;
  asan) ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 soak asan "${2:-100000}" ;;
  cycles)
    build asan test_scenes
    CALMBOX_SCENE_CYCLES="${2:-1000}" ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 \
      ctest --test-dir build/asan -R 'SceneCycleTest' -j "$jobs" --output-on-failure ;;
  tsan)
    build tsan test_soap test_ads test_ads_sdk test_prefs test_audio
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1" \
      ctest --test-dir build/tsan -R 'RewardedAdRace|Threaded|SdkThread|AdSimulation|Prefs|Mixer|Audio' \
      -j "$jobs" --output-on-failure ;;
  kill)
    build release calmbox test_app
    ctest --test-dir build/release -R 'CoinKillTest' --output-on-failure ;;
  *) echo "unknown mode '$mode' (play, asan, cycles, tsan, kill)" >&2; exit 2 ;;
esac
