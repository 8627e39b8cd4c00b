#!/usr/bin/env bash
# A level played in a real window on a virtual display, by touch events and on varying frame
# times, recorded as the game records it, then played back headless: the replay must end
# with the window's digest of the final state, and say so with exit 0.
# usage: replay_window_test.sh PROBE ROBOCAR OUTDIR gl|gles
set -uo pipefail
probe=$1 robocar=$2 outdir=$3 context=$4
mkdir -p "$outdir"
out=$(SDL_AUDIODRIVER=dummy "$(dirname "${BASH_SOURCE[0]}")/../virtual_display.sh" 1280x720 "$probe" "$outdir" "$context")
status=$?
echo "$out"
[[ $status -eq 0 ]] || exit 1
file=$(sed -n 's/^replay //p' <<<"$out")
played=$(grep '^digest ' <<<"$out")
replayed=$("$robocar" --headless --replay "$file")
replay_status=$?
echo "headless replay (exit $replay_status):"
echo "$replayed"
[[ $replay_status -eq 0 && -n $played && $(grep '^digest ' <<<"$replayed") == "$played" ]]
