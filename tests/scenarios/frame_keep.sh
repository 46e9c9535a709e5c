#!/usr/bin/env bash
# Every built screen in a window with SDL's software renderer, each frame drawn both ways: from the
# kept copy and in full. The two pictures must be the same, pixel for pixel, on every frame.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/display.sh"
program=$1
dir=$(mktemp -d)
trap 'stop_display; rm -rf "$dir"' EXIT
ensure_display "$dir"

failed=0
while IFS='|' read -r name args input seconds; do
  case "$name" in ''|'#'*) continue ;; esac
  tr ';' '\n' <<<"$input" > "$dir/$name.input"
  # shellcheck disable=SC2086
  SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software DROVIK_FRAME_KEEP=check \
    "$program" $args --input "$dir/$name.input" --seconds "$seconds" --data-dir "$dir/profile-$name" \
    >"$dir/$name.out" 2>&1 || { echo "$name: the program failed"; tail -20 "$dir/$name.out"; failed=1; continue; }
  line=$(grep -o 'Frame check: [0-9]* frames compared, [0-9]* differed' "$dir/$name.out" || true)
  compared=$(awk '{print $3}' <<<"$line")
  differed=$(awk '{print $6}' <<<"$line")
  if [ -z "$line" ] || [ "${compared:-0}" -lt 1 ] || [ "$differed" != 0 ]; then
    echo "$name: ${line:-no frame check}"; grep -i 'frame check' "$dir/$name.out" || true; failed=1
  else
    echo "$name: $line"
  fi
done < "$here/lib/screens.txt"
exit $failed
