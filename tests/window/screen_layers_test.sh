#!/usr/bin/env bash
# The folded whole-screen layers against blending, in a window on a virtual display.
# usage: screen_layers_test.sh PROBE OUTDIR gl|gles
set -euo pipefail
probe=$1 outdir=$2 context=$3
mkdir -p "$outdir"
rm -f "$outdir"/layers."$context".*.png
SDL_AUDIODRIVER=dummy exec "$(dirname "${BASH_SOURCE[0]}")/../virtual_display.sh" 1280x720 "$probe" "$outdir" "$context"
