#!/usr/bin/env bash
# In a window: the cheat menu over the test menu under the debug panel's bar, and the test menu itself
# (light scenes, so a loaded machine's first frames are quick enough for the script).
set -euo pipefail
program=$1
here=$2
source "$here/lib/display.sh"
dir=$(mktemp -d)
trap 'stop_display; rm -rf "$dir"' EXIT
ensure_display "$dir"

printf '1.0 key F12\n1.5 tap 852 27\n' >"$dir/cheats.txt"
SDL_AUDIODRIVER=dummy "$program" --dev --scene SelectTestLevelScene --input "$dir/cheats.txt" --screenshot "$dir/cheats.png" --at 6 \
  --data-dir "$dir/profile" >"$dir/out1.txt" 2>&1 || { echo "the program failed:"; cat "$dir/out1.txt"; exit 1; }
SDL_AUDIODRIVER=dummy "$program" --dev --scene SelectTestLevelScene --screenshot "$dir/menu.png" --at 1.5 \
  --data-dir "$dir/profile" >"$dir/out2.txt" 2>&1 || { echo "the program failed:"; cat "$dir/out2.txt"; exit 1; }

PYTHONPATH="$here/lib" python3 - "$dir/cheats.png" "$dir/menu.png" <<'PY'
import sys
import png

def check(path, checks):
    width, height, pixel = png.load(path)
    assert (width, height) == (1280, 720), "%s is %dx%d" % (path, width, height)
    bad = []
    for (x, y), want, what in checks:
        got = pixel(x, y)
        if max(abs(g - w) for g, w in zip(got, want)) > 16:
            bad.append("%s at %d,%d: %s, expected %s" % (what, x, y, got, want))
    assert not bad, path + ":\n" + "\n".join(bad)

check(sys.argv[1], [
    ((292, 335), (59, 143, 224), "the cheat menu's first button"),
    ((170, 520), (255, 253, 248), "the cheat menu's panel"),
    ((427, 40), (37, 72, 113), "the debug panel's FPS button"),
])
check(sys.argv[2], [
    ((440, 255), (59, 143, 224), "a test scene's button"),
    ((360, 580), (240, 150, 46), "the way back to the map"),
    ((640, 580), (76, 184, 92), "the custom race"),
    ((100, 300), (34, 52, 79), "the backdrop"),
])
print("dev tools screenshots ok")
PY
