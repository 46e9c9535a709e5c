#!/usr/bin/env bash
set -euo pipefail
program=$1
dir=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT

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

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "no DISPLAY and no Xvfb: install it (tools/setup.sh)"; exit 1; }
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
  done
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
  done
  export DISPLAY=$display
fi

SDL_AUDIODRIVER=dummy "$program" --scene PhysicsDemo --screenshot "$dir/physics.png" --at 2 --seconds 3 \
  --data-dir "$dir/profile" >"$dir/out.txt" 2>&1 || { echo "the program failed:"; cat "$dir/out.txt"; exit 1; }
test -s "$dir/physics.png" || { echo "no screenshot written:"; cat "$dir/out.txt"; exit 1; }

python3 - "$dir/physics.png" <<'PY'
import struct, sys, zlib

data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat = 8, b""
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
assert depth == 8 and colour in (2, 6), "unexpected PNG format"
bpp = 3 if colour == 2 else 4
raw = zlib.decompress(idat)
stride = width * bpp
prev = bytearray(stride)
near = lambda p, c: all(abs(p[i] - c[i]) <= 12 for i in range(3))
ground = (102, 230, 102)   # static shapes
sensor = (255, 102, 230)   # sensors
counts = {"ground": 0, "sensor": 0}
for y in range(height):
    f = raw[y * (stride + 1)]
    line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for x in range(stride):
        a = line[x - bpp] if x >= bpp else 0
        b = prev[x]
        c = prev[x - bpp] if x >= bpp else 0
        if f == 1: line[x] = (line[x] + a) & 255
        elif f == 2: line[x] = (line[x] + b) & 255
        elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    for x in range(width):
        px = line[x * bpp:x * bpp + 3]
        if near(px, ground): counts["ground"] += 1
        elif near(px, sensor): counts["sensor"] += 1
    prev = line
assert counts["ground"] > 500, "the ground line is not drawn (%d pixels)" % counts["ground"]
assert counts["sensor"] > 100, "the pickups are not drawn (%d pixels)" % counts["sensor"]
print("physics overlay ok: %d ground and %d sensor pixels" % (counts["ground"], counts["sensor"]))
PY
