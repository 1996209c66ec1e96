#!/usr/bin/env bash
# Fuzzes the mesh slicer for a bounded time: builds fuzz_slicing with clang (libFuzzer plus
# the address and undefined-behaviour sanitizers) and runs it. A broken invariant or a crash
# fails the script and leaves the input that caused it in the build folder; keep it as a
# regression case in tests/platform/slicing/fuzz-findings/, which also seeds the corpus.
#
# Usage: scripts/fuzz-slicing.sh [seconds]        (default 60)
# Environment: CALMBOX_FUZZ_BUILD (build folder, default build/fuzz-slicing), CALMBOX_JOBS (8),
# CALMBOX_FUZZ_REPLAY=1 (only replay the kept findings and the corpus through the sanitized
# fuzz build, as CI does: a gate must not pass or fail by chance; timed runs find new cases).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="${CALMBOX_FUZZ_BUILD:-$root/build/fuzz-slicing}"

# Warnings are the gcc build's gate; this build is here to find crashes.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DCALMBOX_FUZZ=ON -DCALMBOX_SANITIZE=ON -DCALMBOX_WERROR=OFF -DCALMBOX_TESTS=OFF -DCALMBOX_BENCH=OFF
cmake --build "$build" --target fuzz_slicing -j"${CALMBOX_JOBS:-8}"

corpus="$build/fuzz/slicing/corpus"
mkdir -p "$corpus"
cd "$build/fuzz/slicing"
bound=(-max_total_time="$seconds")
if [[ "${CALMBOX_FUZZ_REPLAY:-0}" == "1" ]]; then bound=(-runs=0); fi
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" ./fuzz_slicing "${bound[@]}" -timeout=20 \
  -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 "$corpus" "$root/tests/platform/slicing/fuzz-findings"
