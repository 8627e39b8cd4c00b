#!/usr/bin/env bash
# Sets up, builds the release preset and plays; arguments go to the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh
scripts/build.sh release
exec build/release/robocar "$@"
