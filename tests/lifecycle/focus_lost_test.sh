#!/usr/bin/env bash
# The focus-lost test: the probe plays level 1 in a window, loses focus and is killed with
# SIGKILL right after; the level must have paused with nothing left unsaved, and the write
# made just before must be in the store file.
# usage: focus_lost_test.sh PROBE ROBOCAR OUTDIR
set -uo pipefail
probe=$1 robocar=$2 outdir=$3
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$outdir"
store="$outdir/focus_lost.sqlite"
rm -f "$store" "$store-wal" "$store-shm"
out=$("$here/../virtual_display.sh" 1280x720 "$probe" "$store" 2>&1)
status=$?
echo "$out"
[[ $status -eq 137 ]] || { echo "the probe ended with $status, not by SIGKILL"; exit 1; }
[[ $out == *"timescale 0 pending 0"* ]] || { echo "the level did not pause and save"; exit 1; }
exec "$robocar" scenario --store "$store" "$here/focus_lost_writes.scenario"
