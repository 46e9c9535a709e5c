#!/usr/bin/env bash
set -euo pipefail
program=$1
here=$2
source "$here/lib/display.sh"
dir=$(mktemp -d)
trap 'stop_display; rm -rf "$dir"' EXIT

# The scene's "Rewarded" button, then the six-second sample video to its banner.
printf '1.0 tap 173 667\n' >"$dir/press.txt"
"$program" --headless --dev --scene VideoScene_forTests --seconds 12 --trace --input "$dir/press.txt" \
  --data-dir "$dir/headless" >"$dir/headless.txt" 2>&1 || { echo "the headless run failed:"; cat "$dir/headless.txt"; exit 1; }
for line in "click TestOverlay/Rewarded" "cross_promotion rewarded=start" "img2 load" "img1 load" "img update"; do
  grep -q "$line" "$dir/headless.txt" || { echo "no '$line' in the headless run:"; cat "$dir/headless.txt"; exit 1; }
done
! grep -E "\[error\]|is not shown|img[12] error" "$dir/headless.txt" \
  || { echo "a picture was refused or an error logged"; exit 1; }

if "$program" --headless --scene VideoScene_forTests --frames 2 --data-dir "$dir/player" >"$dir/no.txt" 2>&1; then
  echo "VideoScene_forTests opened without --dev"; exit 1
fi

ensure_display "$dir"
SDL_AUDIODRIVER=dummy "$program" --dev --scene VideoScene_forTests --input "$dir/press.txt" --seconds 13 \
  --screenshot "$dir/banner.png" --at 12 --data-dir "$dir/window" >"$dir/window.txt" 2>&1 \
  || { echo "the windowed run failed:"; cat "$dir/window.txt"; exit 1; }
PYTHONPATH="$here/lib" python3 - "$dir/banner.png" <<'PY'
import sys
import png

width, height, pixel = png.load(sys.argv[1])
assert (width, height) == (1280, 720), "the screenshot is %dx%d" % (width, height)
bad = []
for (x, y), want, what in [
    ((500, 150), (245, 162, 68), "the downloaded banner's sky"),
    ((300, 425), (245, 158, 65), "the downloaded icon's sky"),
    ((640, 566), (151, 210, 149), "the banner's download button"),
    ((1200, 66), (255, 255, 255), "the close button's cross"),
]:
    got = pixel(x, y)
    if max(abs(g - w) for g, w in zip(got, want)) > 16:
        bad.append("%s at %d,%d: %s, expected %s" % (what, x, y, got, want))
assert not bad, "\n".join(bad)
print("cross-promotion banner ok")
PY
echo "cross promo ok"
