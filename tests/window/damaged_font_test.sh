#!/usr/bin/env bash
# An empty or damaged font stops the window game before it opens, in one line naming the
# file, with exit status 2; the line comes before any display is looked for.
# usage: damaged_font_test.sh ROBOCAR OUT_DIR
set -uo pipefail
robocar=$1 out=$2
mkdir -p "$out"
: > "$out/empty.ttf"
head -c 4096 /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf > "$out/cut.ttf"
failed=0
for font in "$out/empty.ttf" "$out/cut.ttf"; do
    said=$(ROBOCAR_FONT=$font env -u DISPLAY -u WAYLAND_DISPLAY "$robocar" 2>&1)
    status=$?
    echo "$font (exit $status): $said"
    lines=$(printf '%s\n' "$said" | wc -l)
    if [[ $status -ne 2 || $lines -ne 1 || $said != *"the font $font cannot be used"* ]]; then
        failed=1
    fi
done
exit $failed
