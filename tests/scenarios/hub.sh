#!/usr/bin/env bash
# The first start goes to the first race; the profile then holds the second location and a finished
# mission; the second start tours the menu hub headless and ends in a race started from the map.
set -euo pipefail
program=$1
first=$2
tour=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "$1"; echo "--- trace"; cat "$dir/tour.txt"; echo "--- log"; grep -v '^\[debug\]' "$dir/tour.err" | head -40; exit 1; }
lines() { grep -E "^[0-9]+\.[0-9]{2} $1 " "$dir/tour.txt" | awk '{print $3}' | paste -sd' ' -; }

"$program" --headless --data-dir "$dir/profile" --input "$first" --seconds 30 > "$dir/first.txt" 2> "$dir/first.err" \
    || { echo "the first run failed"; cat "$dir/first.err" | head -20; exit 1; }

python3 - "$dir/profile/prefs.db" <<'PY'
import sqlite3, sys, re
db = sqlite3.connect(sys.argv[1])
def edit(key, fn):
    (xml,) = db.execute("select value from prefs where key = ?", (key,)).fetchone()
    db.execute("update prefs set value = ? where key = ?", (fn(xml), key))
def set_field(xml, field, value):
    new, n = re.subn(f"<{field}>[^<]*</{field}>|<{field} */>", f"<{field}>{value}</{field}>", xml)
    assert n == 1, field
    return new
def open_level(xml):
    new, n = re.subn(r"(<key>Level2</key>\s*<value>)false(</value>)", r"\1true\2", xml)
    assert n == 1, "Level2"
    return new
edit("Progress+Game+p_game", open_level)
edit("Progress+Achievements+p_achievements",
     lambda x: set_field(set_field(x, "CurrentAchName1", "Lucky Spin"), "CounterAch1", "2"))
db.commit()
PY

"$program" --headless --data-dir "$dir/profile" --trace --input "$tour" --seconds 28 > "$dir/tour.txt" 2> "$dir/tour.err" \
    || fail "the tour failed"
scenes=$(lines scene)
case "$scenes" in "PreSplash Splash FakePreloader Map settings Preloader Trip"*) ;; *) fail "scenes: '$scenes'" ;; esac
states=$(lines state)
case "$states" in "Map Settings Map Trip"*) ;; *) fail "states: '$states'" ;; esac
pages=$(lines page)
[ "$pages" = "Map Garage Office Playroom Office Garage Map" ] || fail "pages: '$pages'"
grep -q "click MenuCanvas/.*Card2/Choose" "$dir/tour.txt" || fail "the second location was not chosen"
grep -q "click MenuCanvas/.*Slot1/Take" "$dir/tour.txt" || fail "the mission reward was not taken"
grep -q "click MenuCanvas/BottomBar/Race/Button" "$dir/tour.txt" || fail "the race was not started from the map"
echo "hub tour ok"
