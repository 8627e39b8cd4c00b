#!/usr/bin/env bash
# Plays in a window on a virtual display with SDL's disk audio driver, which writes what the
# mixer plays to a file: tests/sound/level_intro.scenario (the intro's music and the engine),
# then the first seconds of level 1's autoplay (the first fights, gunfire and explosions
# heard together). Each file must hold sound, at least half a second of 16-bit stereo at
# 44.1 kHz that is not silence, and no sample at full scale: the mix never clips.
# usage: disk_audio_test.sh ROBOCAR OUTDIR
set -euo pipefail
robocar=$1 outdir=$2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$outdir"

# record NAME ARGS...: plays the game with ARGS, what it sounds going to OUTDIR/NAME.raw.
record() {
    local name=$1
    shift
    rm -f "$outdir/$name.raw"
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$outdir/$name.raw" \
        "$here/../virtual_display.sh" 1280x720 "$robocar" "$@" > "$outdir/$name.log" 2>&1
}
record level_intro --window 1280x720 --script "$here/level_intro.scenario"
# The autoplay's result does not matter here, only what was heard.
record level_fights --window 320x180 --no-shadows --autoplay --level 1 --time-limit 7 || true

exec python3 - "$outdir/level_intro.raw" "$outdir/level_fights.raw" <<'PY'
import array, math, sys
ok = True
for path in sys.argv[1:]:
    samples = array.array("h", open(path, "rb").read())
    seconds = len(samples) / 2 / 44100
    rms = math.sqrt(sum(s * s for s in samples) / max(len(samples), 1))
    clipped = sum(1 for s in samples if s in (32767, -32768))
    print(f"{path}: {seconds:.2f} s of sound, rms {rms:.0f}, {clipped} samples at full scale")
    ok = ok and seconds >= 0.5 and rms > 300 and clipped == 0
sys.exit(0 if ok else 1)
PY
