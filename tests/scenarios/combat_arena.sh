#!/usr/bin/env bash
set -euo pipefail
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$program" --headless --dev --scene CombatArena --seconds 36 --seed 3 --data-dir "$dir/profile" >"$dir/out.txt" 2>&1 \
  || { echo "the headless run failed:"; cat "$dir/out.txt"; exit 1; }
python3 - "$dir/out.txt" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
rows = re.findall(r"CombatArena: kills (\d+), coins (\d+), skills (\d+), car health (-?\d+), hits taken (\d+)", text)
assert len(rows) >= 6, "the arena reported %d times:\n%s" % (len(rows), text[-2000:])
kills, coins, skills, health, hits = map(int, rows[-1])
assert kills >= 12, "only %d of the 15 enemies died" % kills
assert coins > 0, "kills paid nothing"
assert skills == 4, "%d of the 4 skills started" % skills
assert hits > 0, "the enemies never hit the car"
print("combat arena ok: %d kills, %d coins, %d skills, %d hits taken" % (kills, coins, skills, hits))
PY
! grep -E "\[error\]" "$dir/out.txt" | grep -v "No object template named 'FluffyToPick'" || { echo "errors in the log"; exit 1; }
