#!/usr/bin/env bash
set -euo pipefail
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for car in 0 1 2 3 4; do
  "$program" --headless --dev --scene "CarTest$car" --seconds 20 --data-dir "$dir/profile$car" \
    >"$dir/car$car.txt" 2>&1 &
done
wait
for car in 0 1 2 3 4; do
python3 - "$dir/car$car.txt" "$car" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
car = sys.argv[2]
rows = [dict(t=float(m[0]), cx=float(m[1]), bx=float(m[3]), inCar=m[5] == "1", alive=m[6] == "1", on=m[7] == "1")
        for m in re.findall(r"CarTest: t=([-0-9.]+) car=([-0-9.]+),([-0-9.]+) bob=([-0-9.]+),([-0-9.]+) "
                            r"inCar=(\d) alive=(\d) carOn=(\d)", text)]
assert len(rows) > 10, "car %s: the run reported %d times\n%s" % (car, len(rows), text[-2000:])
before = [r for r in rows if r["t"] < 9]
assert max(r["cx"] for r in before) > 150, "car %s drove only to x = %.1f" % (car, max(r["cx"] for r in before))
out = [r for r in rows if not r["inCar"]]
assert out, "car %s: Bob never left the destroyed car" % car
assert max(r["bx"] for r in out) - min(r["bx"] for r in out) > 30, "car %s: Bob didn't run on foot" % car
back = [r for r in rows if r["inCar"] and r["t"] > out[0]["t"]]
assert back, "car %s: Bob never got back into the revived car" % car
assert back[-1]["on"] and back[-1]["cx"] > back[0]["cx"] + 30, "car %s doesn't drive on after the revive" % car
assert all(r["alive"] for r in rows), "car %s: Bob died" % car
print("car %s ok: drove to %.0f, Bob ran %.0f on foot, drove on to %.0f" % (
    car, max(r["cx"] for r in before), max(r["bx"] for r in out) - min(r["bx"] for r in out), back[-1]["cx"]))
PY
done
