#!/usr/bin/env bash
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/display.sh"
program=$1
dir=$(mktemp -d)
trap 'stop_display; rm -rf "$dir"' EXIT
ensure_display "$dir"

shoot() {  # scene, seconds, file
  SDL_AUDIODRIVER=dummy "$program" --scene "$1" --screenshot "$dir/$3" --at "$2" --data-dir "$dir/profile" \
    >"$dir/$3.out" 2>&1 || { echo "the program failed in $1:"; cat "$dir/$3.out"; exit 1; }
  test -s "$dir/$3" || { echo "no screenshot of $1:"; cat "$dir/$3.out"; exit 1; }
}
shoot Splash 1.2 splash.png
shoot FakePreloader 1.0 preloader.png

PYTHONPATH="$here/lib" python3 - "$dir/splash.png" "$dir/preloader.png" <<'PY'
import sys
import png
from png import near

def load(path):
    width, height, pixel = png.load(path)
    assert (width, height) == (1280, 720), path + ": unexpected size"
    return pixel

def count(px, box, hexcolour):
    x0, y0, x1, y1 = box
    return sum(near(px(x, y), hexcolour) for y in range(y0, y1, 3) for x in range(x0, x1, 3))

splash, pre = load(sys.argv[1]), load(sys.argv[2])
# The logo: its ink outline and yellow letters in the middle of the screen; the road at the bottom.
assert count(splash, (300, 220, 980, 380), "#2d2a32") > 300, "splash: no logo outline"
assert count(splash, (300, 220, 980, 380), "#f4c542") > 100, "splash: no yellow letters"
# The tap screen: the red gift box to the lower right, the logo at the top, the sky behind.
assert count(pre, (960, 460, 1180, 620), "#e24b3b") > 300, "preloader: no gift box"
assert count(pre, (420, 70, 870, 180), "#2d2a32") > 200, "preloader: no logo"
assert near(pre(40, 40), "#4fa8dc", 50), "preloader: no sky"
print("start-up screenshots ok")
PY
