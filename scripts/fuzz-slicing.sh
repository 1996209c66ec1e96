#!/usr/bin/env bash
# The slicer's fuzzing: scripts/fuzz.sh slicing [seconds] (see there).
exec "$(dirname "$0")/fuzz.sh" slicing "$@"
