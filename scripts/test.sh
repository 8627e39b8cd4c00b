#!/usr/bin/env bash
# Sets up, builds the ci preset and runs every test, then builds the phone configuration and
# runs its render tests, then runs every test again under the sanitizers (asan) and each fuzz
# target of that build for a short while (fuzz); ends with CTest's summary and status.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# Tests run side by side, one per core the run may use (each window test opens a virtual
# display of its own).
jobs=$(nproc)

scripts/setup.sh
scripts/build.sh ci
ctest --preset ci -j "$jobs"
# The phone configuration: GLES only; its render tests. It compiles the app layer and links
# the platform and game libraries built for ci just above.
scripts/build.sh phone --target robocar robocar_compare_images robocar_window_probe \
    robocar_resize_probe robocar_replay_probe robocar_layers_probe
ctest --preset phone -R '^render\.' -j "$jobs"
# One clang build under the sanitizers holds both the tests and the fuzz targets.
scripts/build.sh asan
ctest --preset asan -j "$jobs"
exec ctest --preset fuzz -j "$jobs"

