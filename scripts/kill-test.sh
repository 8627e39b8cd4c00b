#!/usr/bin/env bash
# A long kill -9 run in the asan build: scripts/kill-test.sh KILLS SEED [BUILD_DIR]. Prints
# each finding and a summary (kills, last frame written, findings); exits 1 on a finding.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if (($# < 2)); then
    echo "usage: scripts/kill-test.sh KILLS SEED [BUILD_DIR]" >&2
    exit 2
fi
build=${3:-$root/build/asan}
exec "$build/robocar_kill_test" "$build/robocar_store_probe" --kills "$1" --seed "$2"
