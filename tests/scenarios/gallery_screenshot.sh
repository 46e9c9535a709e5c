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

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "no DISPLAY and no Xvfb: install it (tools/setup.sh)"; exit 1; }
  # The first display number nobody holds.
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

SDL_AUDIODRIVER=dummy "$program" --scene Gallery --screenshot "$dir/gallery.png" --at 1 --data-dir "$dir/profile" \
  >"$dir/out.txt" 2>&1 || { echo "the program failed:"; cat "$dir/out.txt"; exit 1; }
test -s "$dir/gallery.png" || { echo "no screenshot written:"; cat "$dir/out.txt"; exit 1; }

python3 - "$dir/gallery.png" <<'PY'
import struct, sys, zlib

data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, width = 8, b"", 0
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
assert (width, height) == (1280, 720), "screenshot is %dx%d, the window is 1280x720" % (width, height)
assert depth == 8 and colour in (2, 6), "unexpected PNG format: depth %d colour type %d" % (depth, colour)
bpp = 3 if colour == 2 else 4
raw = zlib.decompress(idat)
stride = width * bpp
prev = bytearray(stride)
colours = set()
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
    if y % 4 == 0:
        for x in range(0, width, 2):
            colours.add(bytes(line[x * bpp:x * bpp + 3]))
    prev = line
assert len(colours) > 64, "only %d distinct colours: the gallery did not draw" % len(colours)
print("gallery screenshot ok: %dx%d, %d colours sampled" % (width, height, len(colours)))
PY
