#!/usr/bin/env bash
# Configures (first time only) and builds one CMake preset, e.g. `scripts/build.sh dev`.
# Extra arguments go to `cmake --build`, e.g. `scripts/build.sh dev -j2 --target robocar`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if (($# < 1)); then
    echo "usage: scripts/build.sh PRESET [cmake --build options...]" >&2
    exit 2
fi
preset=$1
shift

# Later CMakeLists changes re-run CMake from the build itself; a configure that failed
# half-way leaves no build.ninja, so that is the file to check.
# The fuzz preset builds in the asan tree (CMakePresets.json).
tree=build/$preset
if [[ $preset == fuzz ]]; then
    tree=build/asan
fi
if [[ ! -f $tree/build.ninja ]]; then
    cmake --preset "$preset"
fi
cmake --build --preset "$preset" "$@"
