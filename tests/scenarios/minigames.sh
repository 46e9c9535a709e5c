#!/usr/bin/env bash
# One profile plays GameMan from the tutorial to a collected reward, then wins a hidden-object
# game; the saved records show the rewards, the tutorial flag and both cooldowns.
set -euo pipefail
program=$1
here=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$1"; echo "--- trace:"; cat "$dir"/*.txt; exit 1; }
"$program" --headless --scene GameMan --input "$here/minigames_gameman_input.txt" --seconds 14 --trace \
  --data-dir "$dir/profile" > "$dir/gameman.txt"
for step in 1 2 3 4 5; do
  grep -qE "click GameManRoot/.*/Tutorial/Step$step/" "$dir/gameman.txt" || fail "tutorial step $step was not tapped"
done
grep -qE "click GameManRoot/GameMan/FinishWindow/Card/Items/Collect$" "$dir/gameman.txt" || fail "no reward collected"
"$program" --headless --scene Hidden --seed 3 --input "$here/minigames_hidden_input.txt" --seconds 10 --trace \
  --data-dir "$dir/profile" > "$dir/hidden.txt"
found=$(grep -cE "click HiddenRoot/Hidden/Picture/Spot_[A-Za-z]+_[0-9]+/Item_" "$dir/hidden.txt" || true)
[ "$found" -eq 3 ] || fail "expected 3 items found, got $found"
python3 - "$dir/profile/prefs.db" <<'PY' || fail "the saved records are not right"
import re, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
def record(name):
    row = db.execute("select value from prefs where key like ?", (f"Progress+{name}+%",)).fetchone()
    return row[0] if row else ""
def field(text, name):
    m = re.search(f"<{name}>([^<]*)</{name}>", text)
    return m.group(1) if m else None
game, tutorial = record("Game"), record("Tutorial")
want = {"boostTurbo": "1", "boostTripleRockets": "1", "silverKeys": "1", "boostMagnet": "1", "boostRevive": "2"}
bad = [f"{k}={field(game, k)} (want {v})" for k, v in want.items() if field(game, k) != v]
if field(tutorial, "isGameMan") != "true": bad.append("the GameMan tutorial is not marked done")
for k in ("lastGameManPlayedDate", "lastHiddenPlayedDate"):
    if not re.fullmatch(r"\d{4}\.\d{2}\.\d{2} \d{2}:\d{2}:\d{2}", field(game, k) or ""): bad.append(k + " not stamped")
if bad:
    print("; ".join(bad))
    sys.exit(1)
PY
echo "mini-games ok"
