#!/usr/bin/env bash
# UiDemo in a window (under Xvfb when there is no display), driven by the same input script:
# the screenshot shows the panel, its buttons and the slider where the script left it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/display.sh"
program=$1
script=$2
dir=$(mktemp -d)
trap 'stop_display; rm -rf "$dir"' EXIT
ensure_display "$dir"

SDL_AUDIODRIVER=dummy "$program" --scene UiDemo --input "$script" --screenshot "$dir/ui.png" --at 3.2 \
  --data-dir "$dir/profile" >"$dir/out.txt" 2>&1 || { echo "the program failed:"; cat "$dir/out.txt"; exit 1; }
test -s "$dir/ui.png" || { echo "no screenshot written:"; cat "$dir/out.txt"; exit 1; }

PYTHONPATH="$here/lib" python3 - "$dir/ui.png" <<'PY'
import sys
import png

width, height, pixel = png.load(sys.argv[1])
assert (width, height) == (1280, 720), "screenshot is %dx%d" % (width, height)

# Points of the picture (window pixels from the top left) and the colour each must show.
checks = [
    ((200, 235), (0x4c, 0xb8, 0x5c), "the green Play button"),
    ((1000, 90), (0xe8, 0xa3, 0x3d), "the orange header"),
    ((900, 615), (0xff, 0xfd, 0xf8), "the panel"),
    ((240, 423), (0x4c, 0xb8, 0x5c), "the slider's fill, up to a quarter"),
    ((450, 423), (0xb9, 0xb0, 0xa0), "the slider's track past the quarter the script set"),
    ((60, 600), (0x33, 0x58, 0x7f), "the backdrop"),
]
bad = []
for (x, y), want, what in checks:
    got = pixel(x, y)
    if max(abs(g - w) for g, w in zip(got, want)) > 14:
        bad.append("%s at %d,%d: %s, expected %s" % (what, x, y, got, want))
assert not bad, "\n".join(bad)
print("ui demo screenshot ok")
PY
