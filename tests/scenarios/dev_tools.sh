#!/usr/bin/env bash
set -euo pipefail
program=$1
here=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The walk through the test menu.
"$program" --headless --dev --scene SelectTestLevelScene --seconds 19 --trace --seed 5 --input "$here/dev_tools_walk.txt" \
  --data-dir "$dir/walk" >"$dir/walk.txt" 2>&1 || { echo "the walk failed:"; cat "$dir/walk.txt"; exit 1; }
python3 - "$dir/walk.txt" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
scenes = re.findall(r"^\d+\.\d\d scene (\S+)$", text, re.M)
tests = ["CarControllerTest", "EnemyTestScene", "TestGenerators", "TestScraps", "TestRocketPool", "TestParallax",
         "CustomTripOptionsScene", "RemoteConfig"]
want = ["SelectTestLevelScene"]
for t in tests:
    want += [t, "SelectTestLevelScene"]
assert scenes[:len(want)] == want, "the scenes went %s" % scenes
assert scenes[-1] == "Map", "the test menu's back button ended in %s" % scenes[-1]
assert text.count("Network is not reachable") == 1, "no store set: said once"
print("dev tools walk ok: %d scenes" % len(scenes))
PY
! grep -E "\[error\]" "$dir/walk.txt" || { echo "errors in the walk's log"; exit 1; }

# Enemies in bulk stop at 159.
"$program" --headless --dev --scene EnemyTestScene --seconds 5 --seed 5 --input "$here/dev_tools_enemies.txt" \
  --data-dir "$dir/enemies" >"$dir/enemies.txt" 2>&1 || { echo "the enemy scene failed:"; cat "$dir/enemies.txt"; exit 1; }
last=$(grep -o "EnemyTestScene: [0-9]* enemies" "$dir/enemies.txt" | tail -1)
[ "$last" = "EnemyTestScene: 159 enemies" ] || { echo "the enemy scene ended with '$last'"; exit 1; }

# A race built without the HUD: it starts, and no HUD scene comes.
"$program" --headless --dev --scene SelectTestLevelScene --seconds 7 --trace --seed 5 \
  --input "$here/dev_tools_custom_race.txt" --data-dir "$dir/custom" >"$dir/custom.txt" 2>&1 \
  || { echo "the custom race failed:"; cat "$dir/custom.txt"; exit 1; }
grep -q "click CustomTripOptions/Panel/Row_useGUI/useGUI" "$dir/custom.txt" || { echo "useGUI not switched"; exit 1; }
grep -q "race race started" "$dir/custom.txt" || { echo "the custom race didn't start:"; cat "$dir/custom.txt"; exit 1; }
! grep -q "scene GUI" "$dir/custom.txt" || { echo "the HUD came with useGUI off"; exit 1; }

# F12 and the cheat menu from the map, in development mode and without it.
"$program" --headless --dev --scene Map --seconds 4 --trace --input "$here/dev_tools_cheats.txt" \
  --data-dir "$dir/dev" >"$dir/dev.txt" 2>&1 || { echo "the development run failed:"; cat "$dir/dev.txt"; exit 1; }
grep -q "dev debug panel shown" "$dir/dev.txt" || { echo "F12 didn't show the panel:"; cat "$dir/dev.txt"; exit 1; }
grep -q "click debug panel CUSTOM" "$dir/dev.txt" || { echo "CUSTOM wasn't pressed:"; cat "$dir/dev.txt"; exit 1; }
grep -q "click Canvas Debug/Panel/QuestionDialog/ButtonPanel/Test levels" "$dir/dev.txt" \
  || { echo "the cheat menu didn't open:"; cat "$dir/dev.txt"; exit 1; }
grep -q "scene SelectTestLevelScene" "$dir/dev.txt" || { echo "no test menu:"; cat "$dir/dev.txt"; exit 1; }

"$program" --headless --scene Map --seconds 4 --trace --input "$here/dev_tools_cheats.txt" \
  --data-dir "$dir/player" >"$dir/player.txt" 2>&1 || { echo "the player's run failed:"; cat "$dir/player.txt"; exit 1; }
! grep -E "debug panel|Canvas Debug|SelectTestLevelScene" "$dir/player.txt" \
  || { echo "development tools reached without --dev"; exit 1; }
for scene in SelectTestLevelScene CustomTripOptionsScene RemoteConfig CarControllerTest TestParallax; do
  if "$program" --headless --scene "$scene" --frames 2 --data-dir "$dir/player" >"$dir/no.txt" 2>&1; then
    echo "$scene opened without --dev"; exit 1
  fi
done
echo "dev tools ok"
