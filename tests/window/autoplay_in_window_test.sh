#!/usr/bin/env bash
# The autoplay in a window on a virtual display plays level 1 exactly as it does headless:
# the same result line and the same digest of the final state.
# usage: autoplay_in_window_test.sh ROBOCAR gl|gles
set -uo pipefail
robocar=$1 context=$2
args=(--autoplay --level 1 --fps 0 --window 320x180 --no-shadows)
if [[ $context == gles ]]; then
    args+=(--gles)
fi
headless=$("$robocar" --headless --autoplay --level 1 2>/dev/null)
headless_status=$?
windowed=$(SDL_AUDIODRIVER=dummy "$(dirname "${BASH_SOURCE[0]}")/../virtual_display.sh" 1280x720 "$robocar" "${args[@]}" \
    2>/dev/null)
windowed_status=$?
echo "headless (exit $headless_status):"
echo "$headless"
echo "in the window (exit $windowed_status):"
echo "$windowed"
[[ -n $headless && $headless == "$windowed" && $headless_status -eq $windowed_status ]]
