#!/usr/bin/env bash
# UiDemo driven headless by scripted input: the clicks that reach widgets show in the trace,
# a locked button and a drag of the scroll list show none.
set -euo pipefail
program=$1
script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$program" --headless --scene UiDemo --input "$script" --seconds 6 --trace --data-dir "$dir/profile" > "$dir/out.txt"
fail() { echo "$1"; echo "--- trace:"; cat "$dir/out.txt"; exit 1; }
expect() { grep -qE "^[0-9]+\.[0-9]{2} click $1\$" "$dir/out.txt" || fail "no click on $1"; }
grep -qE '^[0-9.]+ scene UiDemo$' "$dir/out.txt" || fail "UiDemo was not loaded"
expect "UiDemo/Panel/Buttons/Play"
expect "UiDemo/Panel/Buttons/Language"
expect "UiDemo/Panel/Sound"
expect "UiDemo/Panel/Name"
expect "UiDemo/Panel/List/Viewport/Content/Row1/Take"
if grep -q "click UiDemo/Panel/Buttons/Locked" "$dir/out.txt"; then fail "the locked button took a click"; fi
clicks=$(grep -cE '^[0-9.]+ click ' "$dir/out.txt" || true)
[ "$clicks" -eq 5 ] || fail "expected 5 clicks (none from the drag), got $clicks"
echo "ui demo ok"
