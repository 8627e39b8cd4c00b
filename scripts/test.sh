#!/usr/bin/env bash
# Sets up, builds the ci preset and runs every test; ends with CTest's summary and status.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh
scripts/build.sh ci
exec ctest --preset ci
