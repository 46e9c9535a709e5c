#!/usr/bin/env bash
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/display.sh"
program=$1
dir=$(mktemp -d)
trap 'stop_display; rm -rf "$dir"' EXIT

# Headless: the rig drives on (it reports where it is every five seconds).
"$program" --headless --scene PhysicsDemo --seconds 16 --data-dir "$dir/profile" >"$dir/headless.txt" 2>&1 \
  || { echo "the headless run failed:"; cat "$dir/headless.txt"; exit 1; }
python3 - "$dir/headless.txt" <<'PY'
import re, sys
xs = [float(m.group(1)) for m in re.finditer(r"PhysicsDemo: rig at \(([-0-9.]+),", open(sys.argv[1]).read())]
assert len(xs) >= 3, "the demo reported %d times" % len(xs)
assert max(xs) > 50, "the rig got no further than x = %.1f" % max(xs)
print("headless physics demo ok: rig reached x = %.1f" % max(xs))
PY

ensure_display "$dir"

SDL_AUDIODRIVER=dummy "$program" --scene PhysicsDemo --screenshot "$dir/physics.png" --at 2 --seconds 3 \
  --data-dir "$dir/profile" >"$dir/out.txt" 2>&1 || { echo "the program failed:"; cat "$dir/out.txt"; exit 1; }
test -s "$dir/physics.png" || { echo "no screenshot written:"; cat "$dir/out.txt"; exit 1; }

PYTHONPATH="$here/lib" python3 - "$dir/physics.png" <<'PY'
import sys
import png

width, height, pixel = png.load(sys.argv[1])
near = lambda p, c: all(abs(p[i] - c[i]) <= 12 for i in range(3))
ground = (102, 230, 102)   # static shapes
sensor = (255, 102, 230)   # sensors
counts = {"ground": 0, "sensor": 0}
for y in range(height):
    for x in range(width):
        px = pixel(x, y)
        if near(px, ground): counts["ground"] += 1
        elif near(px, sensor): counts["sensor"] += 1
assert counts["ground"] > 500, "the ground line is not drawn (%d pixels)" % counts["ground"]
assert counts["sensor"] > 100, "the pickups are not drawn (%d pixels)" % counts["sensor"]
print("physics overlay ok: %d ground and %d sensor pixels" % (counts["ground"], counts["sensor"]))
PY
