#!/usr/bin/env bash
set -euo pipefail
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# Fire twice a second and double-jump every two seconds; the suits' skills by their development
# keys, a repair, turbo and revive booster dropped, the car wrecked at 60 s and the revive taken
# from the offer's button.
python3 - "$dir/input.txt" <<'PY'
import sys
end = 420
events = [(t / 2, "key F") for t in range(6, 2 * end)]
for t in range(3, end, 2):
    events += [(t + 0.2, "key Space"), (t + 0.55, "key Space")]
events += [(12 + 4 * i, "key " + k) for i, k in enumerate(["F1", "F2", "F3", "F4", "F5", "F6", "F7"])]
events += [(45, "key 1"), (48, "key 2"), (51, "key 3"), (60, "key X"), (62, "tap 1113 418")]
with open(sys.argv[1], "w") as f:
    for t, e in sorted(events):
        f.write("%.2f %s\n" % (t, e))
PY
for run in 1 2; do
  "$program" --headless --dev --scene Trip --seconds 420 --seed 7 --trace --input "$dir/input.txt" \
    --data-dir "$dir/profile$run" >"$dir/run$run.txt" 2>&1 &
done
wait
python3 - "$dir/run1.txt" "$dir/run2.txt" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
def lines(kind, t):
    return [(float(m[0]), m[1]) for m in re.findall(r"^([0-9.]+) %s (.*)$" % kind, t, re.M)]
combat, race = lines("combat", text), lines("race", text)
def when(rows, pattern):
    return [t for t, l in rows if re.search(pattern, l)]
def first(rows, pattern, what):
    found = when(rows, pattern)
    assert found, "%s never happened:\n%s" % (what, text[-3000:])
    return found[0]

first(race, r"^race started in location 1", "the race start")
kills = [l for _, l in combat if l.startswith("kill ")]
kinds = {re.search(r"\((\w+)\)$", l).group(1) for l in kills}
assert len(kills) >= 6, "only %d kills:\n%s" % (len(kills), "\n".join(kills))
assert len(kinds - {"boss"}) >= 3, "kills of only these kinds: %s" % sorted(kinds)
skills = {l.split()[1] for _, l in combat if l.startswith("skill ")}
assert skills == {"AirStrike", "Thunderstorm", "FallBall", "DoubleCoins", "DoubleRevive", "Drones", "Pepper"}, \
    "skills that fired: %s" % sorted(skills)
first(combat, r"^booster dropped ", "a booster drop")
first(combat, r"^booster (turbo|repair|berserk|triple rockets) on", "a booster taken")
assert len(when(combat, r"^car (double )?jump")) > 50, "the car hardly jumped"
wrecked = first(race, r"^car destroyed", "the car's wreck")
out = first(combat, r"^Bob out of the car", "Bob on foot")
revived = first(race, r"^revived", "the revive")
back = [t for t in when(combat, r"^Bob back in the car") if t > revived]
assert wrecked <= out < revived and back and back[0] < revived + 8, \
    "wreck %.1f, out %.1f, revive %.1f, back in %s" % (wrecked, out, revived, back[:1])
phase = first(combat, r"^main boss phase 0", "the main boss's first phase")
assert [t for t in when(combat, r"^main boss leaves") if t > phase], "the main boss never left its phase"
boss = first(combat, r"^kill Dcr_Sentinel_01 \(boss\)", "the location boss's death")
assert [t for t in when(race, r"^location 1 finished") if t >= boss], "the location didn't end with its boss"
summary = [l for _, l in combat if l.startswith("summary:")]
assert summary and "volleys 0;" not in summary[-1], "no summary or no volleys: %s" % summary
other = open(sys.argv[2]).read()
assert [l for l in lines("combat", other)] == combat, "a second run with the same seed fought differently"
print("trip ok: %d kills (%s), %d skills, revive at %.1f, location boss at %.1f" % (
    len(kills), ", ".join(sorted(kinds)), len(skills), revived, boss))
print(summary[-1])
PY
! grep -E "^\[error\]" "$dir/run1.txt" | grep -v "for placed objects" || { echo "errors in the log"; exit 1; }
