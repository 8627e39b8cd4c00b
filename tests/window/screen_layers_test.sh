#!/usr/bin/env bash
# The folded whole-screen layers against blending, in a window on a virtual display.
# usage: screen_layers_test.sh PROBE OUTDIR gl|gles
set -euo pipefail
probe=$1 outdir=$2 context=$3
mkdir -p "$outdir"
rm -f "$outdir"/layers."$context".*.png
SDL_AUDIODRIVER=dummy exec xvfb-run -a -s "-screen 0 1280x720x24" "$probe" "$outdir" "$context"
