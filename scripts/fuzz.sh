#!/usr/bin/env bash
# Fuzzes one area for a bounded time: builds fuzz_<area> (fuzz/<area>/) with clang, libFuzzer
# and the address and undefined-behaviour sanitizers, and runs it. A broken rule or a crash
# fails the script and leaves the input that caused it in the run folder; keep it as a
# regression case in the area's findings folder, which the tests replay and which also seeds
# the corpus together with fuzz/<area>/seeds/.
#
# Usage: scripts/fuzz.sh AREA [seconds]     AREA: slicing, input_script or prefs; default 60 s
# Environment: CALMBOX_FUZZ_BUILD (build folder, default build/fuzz), CALMBOX_JOBS (8),
#   CALMBOX_FUZZ_REPLAY=1   only replay the kept findings and the seeds, as a gate;
#   CALMBOX_FUZZ_RUNS=N     after the replay, N inputs from seed 1 out of the seeds and findings
#                           alone (a fresh corpus): the same search on every run, for CI. Some
#                           of what steers the search depends on addresses (values the program
#                           compared, which the cmp mutations insert; the stack depth reached),
#                           so that run leaves those mutations out (-use_cmp=0) and runs without
#                           address randomization (setarch -R) where the system allows it.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
area="${1:?usage: scripts/fuzz.sh AREA [seconds]}"
seconds="${2:-60}"
build="${CALMBOX_FUZZ_BUILD:-$root/build/fuzz}"

case "$area" in
  slicing) findings="$root/tests/platform/slicing/fuzz-findings" ;;
  input_script) findings="$root/tests/platform/backend/headless/fuzz-findings" ;;
  prefs) findings="$root/tests/platform/engine/prefs/fuzz-findings" ;;
  *) echo "unknown fuzz area '$area' (slicing, input_script, prefs)" >&2; exit 2 ;;
esac
mkdir -p "$findings"

# Warnings are the gcc build's gate; this build is here to find crashes.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DCALMBOX_FUZZ=ON -DCALMBOX_SANITIZE=ON -DCALMBOX_WERROR=OFF -DCALMBOX_TESTS=OFF -DCALMBOX_BENCH=OFF >/dev/null
cmake --build "$build" --target "fuzz_$area" -j"${CALMBOX_JOBS:-8}"

run="$build/fuzz/$area"
inputs=("$findings")
[[ -d "$root/fuzz/$area/seeds" ]] && inputs+=("$root/fuzz/$area/seeds")
options=(-timeout=20 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1)
[[ -f "$root/fuzz/$area/dict" ]] && options+=(-dict="$root/fuzz/$area/dict")
launch=() # what the fuzzer runs under
fuzz() { (cd "$run" && UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" "${launch[@]}" "./fuzz_$area" "${options[@]}" "$@"); }

if [[ "${CALMBOX_FUZZ_REPLAY:-0}" == "1" || -n "${CALMBOX_FUZZ_RUNS:-}" ]]; then
  fuzz -runs=0 "${inputs[@]}"
  if [[ -n "${CALMBOX_FUZZ_RUNS:-}" ]]; then
    fresh="$(mktemp -d)"
    trap 'rm -rf "$fresh"' EXIT
    setarch "$(uname -m)" -R true 2>/dev/null && launch=(setarch "$(uname -m)" -R)
    fuzz -seed=1 -use_cmp=0 -runs="$CALMBOX_FUZZ_RUNS" "$fresh" "${inputs[@]}"
  fi
  exit 0
fi
corpus="$run/corpus"
mkdir -p "$corpus"
fuzz -max_total_time="$seconds" "$corpus" "${inputs[@]}"
