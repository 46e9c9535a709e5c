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

shoot() {  # scene, seconds, file
  SDL_AUDIODRIVER=dummy "$program" --scene "$1" --screenshot "$dir/$3" --at "$2" --data-dir "$dir/profile" \
    >"$dir/$3.out" 2>&1 || { echo "the program failed in $1:"; cat "$dir/$3.out"; exit 1; }
  test -s "$dir/$3" || { echo "no screenshot of $1:"; cat "$dir/$3.out"; exit 1; }
}
shoot Splash 1.2 splash.png
shoot FakePreloader 1.0 preloader.png

python3 - "$dir/splash.png" "$dir/preloader.png" <<'PY'
import struct, sys, zlib

def load(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + ": not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    assert (width, height) == (1280, 720) and depth == 8 and colour in (2, 6), path + ": unexpected format"
    bpp = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * bpp
    rows, prev = [], bytearray(stride)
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
        rows.append(line)
        prev = line
    return lambda x, y: tuple(rows[y][x * bpp:x * bpp + 3])

def near(c, hexcolour, tol=40):
    want = tuple(int(hexcolour[i:i + 2], 16) for i in (1, 3, 5))
    return all(abs(a - b) <= tol for a, b in zip(c, want))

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
