#!/usr/bin/env bash
set -euo pipefail
program=$1
script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "$1"; echo "--- trace"; cat "$dir/$2.txt"; echo "--- log"; grep -v '^\[debug\]' "$dir/$2.err" | head -40; exit 1; }
# Checks that the trace holds the given lines (fixed strings) in this order.
in_order() {
    local run=$1; shift
    local rest
    rest=$(cat "$dir/$run.txt")
    for want in "$@"; do
        if ! grep -qF -- "$want" <<<"$rest"; then fail "missing or out of order in the trace: $want" "$run"; fi
        rest=$(sed -n "/$(printf '%s' "$want" | sed 's/[\/&.]/\\&/g')/,\$p" <<<"$rest" | tail -n +2)
    done
}

# First start: the age, then the consent, then the logo scene and the tap screen, and a tap on to the comic.
"$program" --headless --seconds 19 --trace --data-dir "$dir/profile" --input "$script" > "$dir/first.txt" 2> "$dir/first.err"
in_order first "scene PreSplash" "click PreSplashCanvas/AgeGate/AgePanel/Ok" \
    "click PreSplashCanvas/Consent/GdprLayer/GdprWindow/Yes" "scene Splash" "scene FakePreloader" "scene Comics"
grep -q 'analytics: session started' "$dir/first.err" || fail "no analytics line in the log" first
grep -q 'posle Progress.game.GDPRads ====> 1' "$dir/first.err" || fail "the consent answer was not logged" first

# Second start on the same profile, without any input: straight on to the logo scene.
"$program" --headless --seconds 4 --trace --data-dir "$dir/profile" > "$dir/second.txt" 2> "$dir/second.err"
in_order second "scene PreSplash" "scene Splash" "scene FakePreloader"
if grep -q ' click ' "$dir/second.txt"; then fail "the second start asked again" second; fi
echo "presplash ok"
