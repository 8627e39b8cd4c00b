#!/usr/bin/env bash
# Runs one libFuzzer target of the asan build (scripts/build.sh fuzz builds them) for a given time:
#   scripts/fuzz.sh SceneLoader|ScenarioScript|Replay|Font SECONDS [BUILD_DIR]
# It starts from seeds made of the shipped files (the templates as scenes, the shipped
# scenarios, a recorded level's replay, the game's font) plus what earlier runs kept in
# BUILD_DIR/fuzz-corpus, prints libFuzzer's final figures (executions, corpus size) and fails
# on a finding, whose input is left in BUILD_DIR/fuzz-finding-*.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if (($# < 2)); then
    echo "usage: scripts/fuzz.sh SceneLoader|ScenarioScript|Replay|Font SECONDS [BUILD_DIR]" >&2
    exit 2
fi
target=$1
seconds=$2
build=${3:-build/asan}
corpus=$build/fuzz-corpus/$target
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
mkdir -p "$corpus"

case $target in
    SceneLoader)
        for template in assets/templates/*.json; do
            { printf '{"objects": ['; cat "$template"; printf ']}'; } > "$seeds/${template##*/}"
        done
        ;;
    ScenarioScript)
        cp tests/scenarios/*.scenario "$seeds/"
        ;;
    Replay)
        cp fuzz/seeds/*.replay-payload "$seeds/"
        ;;
    Font)
        cp /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$seeds/"
        ;;
    *)
        echo "fuzz: unknown target $target" >&2
        exit 2
        ;;
esac

echo "fuzz: $target for $seconds s"
"$build/fuzz$target" \
    -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-finding-$target-" "$corpus" "$seeds"
