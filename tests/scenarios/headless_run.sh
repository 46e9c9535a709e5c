#!/usr/bin/env bash
set -euo pipefail
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$program" --headless --seconds 10 --trace --data-dir "$dir/profile" > "$dir/out.txt"
grep -qE '^[0-9]+\.[0-9]{2} scene ' "$dir/out.txt" || { echo "no scene line in the trace:"; cat "$dir/out.txt"; exit 1; }
test -s "$dir/profile/prefs.db" || { echo "no preference database in the data folder"; exit 1; }
echo "headless run ok"
