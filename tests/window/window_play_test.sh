#!/usr/bin/env bash
# The windowed play test on a virtual display: the probe pushes SDL mouse and touch events at
# the buttons from the main menu into level 1 and keeps a picture of each step in OUTDIR.
# usage: window_play_test.sh PROBE OUTDIR gl|gles
set -euo pipefail
probe=$1 outdir=$2 context=$3
mkdir -p "$outdir"
rm -f "$outdir"/window."$context".*.png
# No sound card is needed to play through the buttons.
SDL_AUDIODRIVER=dummy exec "$(dirname "${BASH_SOURCE[0]}")/../virtual_display.sh" 1280x720 "$probe" "$outdir" "$context"
