#!/usr/bin/env bash
set -euo pipefail
program=$1
script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "$1"; echo "--- trace"; cat "$dir/$2.txt"; echo "--- log"; grep -v '^\[debug\]' "$dir/$2.err" | head -40; exit 1; }
scenes() { grep -E '^[0-9]+\.[0-9]{2} scene ' "$dir/$1.txt" | awk '{print $3}' | paste -sd' ' -; }

"$program" --headless --data-dir "$dir/profile" --trace --input "$script" --seconds 30 > "$dir/first.txt" 2> "$dir/first.err" \
    || fail "the first run failed" first
chain=$(scenes first)
[ "$chain" = "PreSplash Splash FakePreloader Comics Preloader Trip GUI" ] || fail "first run: scene chain '$chain'" first

"$program" --headless --data-dir "$dir/profile" --trace --input "$script" --seconds 30 > "$dir/second.txt" 2> "$dir/second.err" \
    || fail "the second run failed" second
chain=$(scenes second)
case " $chain " in *" FakePreloader Map "*) ;; *) fail "second run: scene chain '$chain' does not go on to Map" second ;; esac
case "$chain" in *Comics*) fail "second run showed the comic again: '$chain'" second ;; esac
echo "start-up chain ok"
