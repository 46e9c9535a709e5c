#!/usr/bin/env bash
# Plays a new profile's first race in the real race scene, then its second day: the booster menu,
# the car's wreck, the refused revive, Bob's death, the result window and the way back to the map,
# checking the trace for each step and the saved coins for the purchase and the one banking.
set -euo pipefail
program=$1
first=$2
second=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$1"; echo "--- trace"; grep -Ev ' combat car |race location ' "$dir/$2.txt" | tail -40; echo "--- log"; grep -v '^\[debug\]' "$dir/$2.err" | tail -20; exit 1; }
expect() {  # run, then each line in the order it must appear
    local run=$1 from=1 line at
    shift
    for line in "$@"; do
        at=$(tail -n +"$from" "$dir/$run.txt" | grep -nF -m1 -- "$line" | cut -d: -f1) || true
        [ -n "$at" ] || fail "$run run: missing in the trace (or out of order): $line" "$run"
        from=$((from + at))
    done
}
coins() {
    python3 - "$dir/profile/prefs.db" <<'PY'
import re, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
(xml,) = db.execute("select value from prefs where key = 'Progress+Game+p_game'").fetchone()
print(re.search(r"<currency>([^<]*)</currency>", xml).group(1))
PY
}

# The first start: the presses that keep the car going through the lessons come from here.
{
    grep -v '^#' "$first"
    awk 'BEGIN {
        for (t = 38.53; t < 62.53; t += 1.5) printf "%.2f tap 200 600\n%.2f tap 200 600\n", t, t + 0.3
        for (t = 39.03; t < 62.53; t += 2) printf "%.2f tap 1100 600\n", t
    }'
} | sort -g > "$dir/first-input.txt"
"$program" --headless --data-dir "$dir/profile" --trace --input "$dir/first-input.txt" --seconds 68 \
    > "$dir/first.txt" 2> "$dir/first.err" || fail "the first run failed" first
expect first "scene Comics" "click Canvas/Page/PlayButton" "scene Trip" "race race started in location 1" \
    "scene GUI" "state Race" "hud booster menu closed" "hud up at location 1" "hud tutorial: single jump" \
    "hud tutorial: double jump" "hud tutorial: shoot" "hud tutorial: done" "click GUI/HudTop/PauseButton" \
    "state PausedRace" "click GUI/PausePanel/Panel/Home" "state Map" "scene Map"
grep -q "hud booster menu open" "$dir/first.txt" && fail "the first race opened the booster menu" first

# The second day, with coins for one magnet (the map's exit forfeits the first race's coins) and no
# stored revive, so the offer's button asks for a video this platform doesn't have.
python3 - "$dir/profile/prefs.db" <<'PY'
import re, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
(xml,) = db.execute("select value from prefs where key = 'Progress+Game+p_game'").fetchone()
xml, n = re.subn(r"<currency>[^<]*</currency>", "<currency>1000</currency>", xml)
xml, m = re.subn(r"<boostRevive>[^<]*</boostRevive>", "<boostRevive>0</boostRevive>", xml)
assert n == 1 and m == 1
db.execute("update prefs set value = ? where key = 'Progress+Game+p_game'", (xml,))
db.commit()
PY
grep -v '^#' "$second" > "$dir/second-input.txt"
"$program" --headless --dev --scene Map --data-dir "$dir/profile" --trace --input "$dir/second-input.txt" \
    --seconds 24 > "$dir/second.txt" 2> "$dir/second.err" || fail "the second run failed" second
expect second "click MenuCanvas/BottomBar/Race/Button" "scene Trip" "state PreRace" "hud booster menu open" \
    "click GUI/Boosters/Menu/Panel/Booster0" "hud booster taken: magnet" "click GUI/GoButton" "state Race" \
    "hud booster menu closed" "race car destroyed" "hud revive offer open" "race revive offered" \
    "combat Bob out of the car" "click GUI/Boosters/ReviveOffer/Take" "hud revive video: none shown" \
    "hud revive offer closed" "race race ended: Bob died" "hud result window open" "state Finish" \
    "hud result tally: " "click GUI/ResultWindow/Panel/Home" "state Map" "scene Map"
grep -q "hud tutorial" "$dir/second.txt" && fail "the lessons came again on the second day" second
grep -Eq "hud revive taken|race revived" "$dir/second.txt" && fail "a revive was taken without a video" second
[ "$(grep -c "race race ended" "$dir/second.txt")" = 1 ] || fail "the race did not end exactly once" second
# The tally's lines add up to its total, and the saved coins are the 600 the magnet left plus that
# total, banked once (the result window's map button adds nothing).
tally=$(grep -m1 "hud result tally: " "$dir/second.txt")
read -r distance collected enemies total < <(sed -E 's/.*distance ([0-9]+), collected ([0-9]+), enemies ([0-9]+), total ([0-9]+).*/\1 \2 \3 \4/' <<<"$tally")
[ "$((distance + collected + enemies))" = "$total" ] && [ "$total" -gt 0 ] || fail "a wrong tally: $tally" second
[ "$(coins)" = "$((600 + total))" ] || fail "the race's $total coins were not banked once over 600: $(coins)" second
echo "first race in the race scene ok"
