#!/usr/bin/env bash
# Sets up, builds the release preset and plays; arguments go to the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# What a bare `scripts/run.sh` starts.
default_args=(--headless --demo)

scripts/setup.sh
scripts/build.sh release
if (($# == 0)); then
    set -- "${default_args[@]}"
fi
exec build/release/robocar "$@"
