#!/usr/bin/env bash
# Rewrites the render tests' reference pictures (tests/render/reference/) from the ci build,
# in desktop GL; run it after a change of the look, view the pictures, and commit them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/build.sh ci --target robocar
while read -r name seconds rest; do
    [[ -z $name || $name == \#* ]] && continue
    options=()
    for word in $rest; do [[ $word == --* ]] && options+=("$word"); done
    echo "render: $name at $seconds s ${options[*]}"
    xvfb-run -a -s "-screen 0 1280x720x24" build/ci/robocar --window 1280x720 "${options[@]}" \
        --script "tests/render/$name.scenario" --screenshot "tests/render/reference/$name.png" \
        --after "$seconds" > /dev/null
done < tests/render/shots.txt
