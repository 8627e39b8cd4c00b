#!/usr/bin/env bash
# Replays that are not whole are refused with one line naming the file and the reason, exit 2:
# one cut short, one with a byte changed in its middle, one that is no replay at all.
# usage: bad_file_test.sh ROBOCAR OUTDIR
set -uo pipefail
robocar=$1 outdir=$2
mkdir -p "$outdir"
good=$outdir/bad_file.good.replay
rm -f "$good"
"$robocar" --headless --autoplay --level 1 --time-limit 5 --record "$good" >/dev/null 2>&1
[[ -s $good ]] || { echo "no recording was written"; exit 1; }
size=$(stat -c %s "$good")
head -c $((size - 3)) "$good" >"$outdir/bad_file.cut.replay"
cp "$good" "$outdir/bad_file.byte.replay"
printf '\x5a' | dd of="$outdir/bad_file.byte.replay" bs=1 seek=$((size / 2)) conv=notrunc 2>/dev/null
echo "level 1: won" >"$outdir/bad_file.text.replay"
failed=0
for kind in cut:"cut short" byte:"damaged" text:"not a replay file"; do
    file=$outdir/bad_file.${kind%%:*}.replay reason=${kind#*:}
    out=$("$robocar" --headless --replay "$file" 2>&1)
    status=$?
    echo "$file (exit $status): $out"
    lines=$(printf '%s\n' "$out" | wc -l)
    if [[ $status -ne 2 || $lines -ne 1 || $out != *"$file"*"$reason"* ]]; then
        echo "  not refused as it should be"
        failed=1
    fi
done
exit $failed
