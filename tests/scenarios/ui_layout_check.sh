#!/usr/bin/env bash
# Every built screen and the first race, headless, each layout pass run both ways: over what
# changed and over everything, from the same state. Every rect must come out the same on every pass.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
first_race=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

failed=0
check() {  # name, then the program's arguments
    local name=$1 line compared differed
    shift
    DROVIK_UI_LAYOUT=check "$program" --headless "$@" --data-dir "$dir/profile-$name" \
        >"$dir/$name.out" 2>&1 || { echo "$name: the program failed"; tail -20 "$dir/$name.out"; failed=1; return; }
    line=$(grep -o 'Layout check: [0-9]* passes compared, [0-9]* differed' "$dir/$name.out" || true)
    compared=$(awk '{print $3}' <<<"$line")
    differed=$(awk '{print $6}' <<<"$line")
    if [ -z "$line" ] || [ "${compared:-0}" -lt 1 ] || [ "$differed" != 0 ]; then
        echo "$name: ${line:-no layout check}"; grep -i 'layout check' "$dir/$name.out" || true; failed=1
    else
        echo "$name: $line"
    fi
}

while IFS='|' read -r name args input seconds; do
    case "$name" in ''|'#'*) continue ;; esac
    tr ';' '\n' <<<"$input" > "$dir/$name.input"
    # shellcheck disable=SC2086
    check "$name" $args --input "$dir/$name.input" --seconds "$seconds"
done < "$here/lib/screens.txt"
grep -v '^#' "$first_race" > "$dir/first-race.input"
check first-race --input "$dir/first-race.input" --seconds 45
exit $failed
