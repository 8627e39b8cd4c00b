#!/usr/bin/env bash
# Runs COMMAND on a virtual display of SIZE (WxH, 24-bit colour). Tests started together by
# `ctest -j` would all take the first free display number and race for it (the loser's server
# does not start and its game finds no display), so each looks for a free one from a number
# of its own.
# usage: virtual_display.sh WxH COMMAND [ARGS...]
set -euo pipefail
size=$1
shift
exec xvfb-run -a -n $((100 + $$ % 3000)) -s "-screen 0 ${size}x24" "$@"
