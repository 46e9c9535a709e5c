#!/usr/bin/env bash
# UiDemo in a window (under Xvfb when there is no display), driven by the same input script:
# the screenshot shows the panel, its buttons and the slider where the script left it.
set -euo pipefail
program=$1
script=$2
dir=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "no DISPLAY and no Xvfb: install it (tools/setup.sh)"; exit 1; }
  for n in $(seq 141 190); do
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

SDL_AUDIODRIVER=dummy "$program" --scene UiDemo --input "$script" --screenshot "$dir/ui.png" --at 3.2 \
  --data-dir "$dir/profile" >"$dir/out.txt" 2>&1 || { echo "the program failed:"; cat "$dir/out.txt"; exit 1; }
test -s "$dir/ui.png" || { echo "no screenshot written:"; cat "$dir/out.txt"; exit 1; }

python3 - "$dir/ui.png" <<'PY'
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
assert (width, height) == (1280, 720), "screenshot is %dx%d" % (width, height)
bpp = 3 if colour == 2 else 4
raw = zlib.decompress(idat)
stride = width * bpp
prev = bytearray(stride)
rows = []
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
    rows.append(bytes(line))
    prev = line

def pixel(x, y):
    return tuple(rows[y][x * bpp:x * bpp + 3])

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
