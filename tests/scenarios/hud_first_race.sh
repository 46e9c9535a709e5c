#!/usr/bin/env bash
# Plays the HUD's first race headless with scripted taps and checks the trace for each step.
set -euo pipefail
program=$1
script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$program" --headless --dev --data-dir "$dir/profile" --scene GUI --trace --input "$script" --seconds 32 \
    > "$dir/trace.txt" 2> "$dir/log.txt" || { echo "the run failed"; grep -v '^\[debug\]' "$dir/log.txt" | head -30; exit 1; }
expect() {
    grep -qF -- "$1" "$dir/trace.txt" || { echo "missing in the trace: $1"; echo "--- trace"; grep -v ' click ' "$dir/trace.txt"; exit 1; }
}
for line in "hud up at location 1" "state Race" "hud tutorial: single jump" "hud tutorial: double jump" \
    "hud tutorial: shoot" "hud tutorial: done" "hud booster menu open" "hud booster taken: magnet" \
    "hud revive offer open" "hud revive taken" "hud result window open" "state Finish" "hud result tally" \
    "state Map"; do
    expect "$line"
done
echo "HUD first race ok"
