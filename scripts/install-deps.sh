#!/usr/bin/env bash
# Installs the Debian packages Calmbox needs to build, test and run. Safe to run again:
# packages already present are not touched. Works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libbox2d-dev libbullet-dev libglm-dev nlohmann-json3-dev libstb-dev libepoxy-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev zlib1g-dev
  xvfb xauth libgl1-mesa-dri libegl-mesa0 libegl-dev mesa-utils fonts-dejavu-core
  clang libclang-rt-14-dev python3
)
# The performance suite (scripts/perf.sh) also compares the slicer with CGAL's and counts
# instructions under callgrind; nothing else needs either.
if [[ "${CALMBOX_WITH_CGAL:-0}" == "1" ]]; then packages+=(libcgal-dev); fi
if [[ "${CALMBOX_WITH_PERF:-0}" == "1" ]]; then packages+=(libcgal-dev valgrind); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -eq 0 ]]; then
  echo "install-deps: all packages present"
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
echo "install-deps: installing ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
