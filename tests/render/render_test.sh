#!/usr/bin/env bash
# One render test: plays tests/render/NAME.scenario in a window on a virtual display, takes
# the screenshot at SECONDS and compares it (or only REGION of it) with
# tests/render/reference/NAME.png. OPTIONS (words starting with --) go to the game.
# usage: render_test.sh ROBOCAR COMPARE NAME SECONDS gl|gles OUTDIR [OPTIONS] [LEFT TOP WIDTH HEIGHT]
set -euo pipefail
robocar=$1 compare=$2 name=$3 seconds=$4 context=$5 outdir=$6
options=() region=()
for word in "${@:7}"; do
    if [[ $word == --* ]]; then options+=("$word"); else region+=("$word"); fi
done
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$outdir"
shot="$outdir/$name.$context.png"
rm -f "$shot" "$shot.diff.png"
args=(--window 1280x720 "${options[@]}" --script "$here/$name.scenario" --screenshot "$shot"
      --after "$seconds")
if [[ $context == gles ]]; then
    args+=(--gles)
fi
"$here/../virtual_display.sh" 1280x720 "$robocar" "${args[@]}" > "$outdir/$name.$context.log"
exec "$compare" "$here/reference/$name.png" "$shot" "${region[@]}"
