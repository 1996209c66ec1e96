#!/usr/bin/env bash
# clang-tidy over the C++ sources changed since BASE (default: main), with the debug build's
# compile commands; the headers they include are checked through .clang-tidy's header filter.
#   scripts/tidy-changed.sh [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."
base="${1:-main}"
[[ -f build/debug/compile_commands.json ]] || scripts/build.sh debug
mapfile -t changed < <(git diff --name-only --diff-filter=d "$(git merge-base "$base" HEAD)" -- '*.cpp')
if [[ ${#changed[@]} -eq 0 ]]; then
  echo "clang-tidy: no changed sources"
  exit 0
fi
# Four at a time (about 15 s a file); the build's gcc-only warning flags are not clang's.
printf '%s\n' "${changed[@]}" |
  xargs -P 4 -n 4 clang-tidy -p build/debug --quiet --extra-arg=-Wno-unknown-warning-option
