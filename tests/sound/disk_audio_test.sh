#!/usr/bin/env bash
# Plays tests/sound/level_intro.scenario in a window on a virtual display with SDL's disk
# audio driver, which writes what the mixer plays to a file, and checks that the file holds
# sound: at least half a second of 16-bit stereo at 44.1 kHz, not silence.
# usage: disk_audio_test.sh ROBOCAR OUTDIR
set -euo pipefail
robocar=$1 outdir=$2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$outdir"
pcm="$outdir/level_intro.raw"
rm -f "$pcm"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$pcm" \
    xvfb-run -a -s "-screen 0 1280x720x24" "$robocar" --window 1280x720 \
    --script "$here/level_intro.scenario" > "$outdir/level_intro.log" 2>&1
exec python3 - "$pcm" <<'PY'
import array, math, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
seconds = len(samples) / 2 / 44100
rms = math.sqrt(sum(s * s for s in samples) / max(len(samples), 1))
print(f"{seconds:.2f} s of sound, rms {rms:.0f}")
sys.exit(0 if seconds >= 0.5 and rms > 300 else 1)
PY
