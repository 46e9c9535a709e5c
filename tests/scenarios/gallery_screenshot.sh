#!/usr/bin/env bash
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/display.sh"
program=$1
dir=$(mktemp -d)
trap 'stop_display; rm -rf "$dir"' EXIT
ensure_display "$dir"

SDL_AUDIODRIVER=dummy "$program" --scene Gallery --screenshot "$dir/gallery.png" --at 1 --data-dir "$dir/profile" \
  >"$dir/out.txt" 2>&1 || { echo "the program failed:"; cat "$dir/out.txt"; exit 1; }
test -s "$dir/gallery.png" || { echo "no screenshot written:"; cat "$dir/out.txt"; exit 1; }

PYTHONPATH="$here/lib" python3 - "$dir/gallery.png" <<'PY'
import sys
import png

width, height, pixel = png.load(sys.argv[1])
assert (width, height) == (1280, 720), "screenshot is %dx%d, the window is 1280x720" % (width, height)
colours = png.distinct_colours(width, height, pixel)
assert colours > 64, "only %d distinct colours: the gallery did not draw" % colours
print("gallery screenshot ok: %dx%d, %d colours sampled" % (width, height, colours))
PY
