#!/usr/bin/env bash
# The window resized in play on a virtual display larger than any size the probe asks for, so
# every pixel it reads back is on screen.
# usage: window_resize_test.sh PROBE OUTDIR gl|gles
set -euo pipefail
probe=$1 outdir=$2 context=$3
mkdir -p "$outdir"
rm -f "$outdir"/resize."$context".*.png
SDL_AUDIODRIVER=dummy exec "$(dirname "${BASH_SOURCE[0]}")/../virtual_display.sh" 1920x1080 "$probe" "$outdir" "$context"
