#!/usr/bin/env bash
# A long monkey run in the asan build: scripts/monkey.sh SEED EVENTS [BUILD_DIR]. Prints what
# it ran (events, scripts, events per scene, breaks, lines per command); each break leaves a
# replayable monkey-break-*.scenario in the current folder. Exits 1 when anything broke.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if (($# < 2)); then
    echo "usage: scripts/monkey.sh SEED EVENTS [BUILD_DIR]" >&2
    exit 2
fi
build=${3:-$root/build/asan}
exec "$build/robocar_monkey" --seed "$1" --events "$2" --out .
