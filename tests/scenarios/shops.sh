#!/usr/bin/env bash
# The shops driven through the real program: purchases in the office and the garage, a test drive
# there and back, the fortune wheel from the playroom; the saved records hold each purchase once.
set -euo pipefail
program=$1
script=$2
playroom=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$1"; echo "--- trace"; tail -40 "$dir/run.txt"; echo "--- log"; grep -v '^\[debug\]' "$dir/run.err" | tail -30; exit 1; }

# A profile with coins and keys, its first-visit hints seen.
"$program" --headless --scene Map --seconds 1 --data-dir "$dir/profile" > /dev/null 2>&1
python3 - "$dir/profile/prefs.db" <<'PY'
import re, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
def edit(key, fields):
    (xml,) = db.execute("select value from prefs where key = ?", (key,)).fetchone()
    for name, value in fields.items():
        xml, n = re.subn(r"<%s>[^<]*</%s>|<%s />" % (name, name, name), "<%s>%s</%s>" % (name, value, name), xml)
        assert n == 1, name
    db.execute("update prefs set value = ? where key = ?", (xml, key))
edit("Progress+Game+p_game", {"currency": 20000, "silverKeys": 5, "goldenKeys": 0, "isComicsShowed": "true"})
edit("Progress+Tutorial+p_tutorial", {"isMap": "true", "isGarage": "true", "isOffice": "true", "isPlayroom": "true"})
db.commit()
PY

# Office and garage purchases, then the test drive of an unowned car from its description.
grep -v '^#' "$script" > "$dir/shops.txt"
"$program" --headless --scene Map --data-dir "$dir/profile" --trace --input "$dir/shops.txt" --seconds 42 \
    > "$dir/run.txt" 2> "$dir/run.err" || fail "the shop run failed"
scenes=$(grep -E '^[0-9.]+ scene ' "$dir/run.txt" | awk '{print $3}' | paste -sd' ' -)
case "$scenes" in "Map Preloader Trip"*) ;; *) fail "scene chain '$scenes' is not the menu and the test drive" ;; esac
grep -q "race started" "$dir/run.txt" || fail "the test drive did not start a race"
# The test drive's race runs its patterns out and comes back to the garage's cars.
case "$scenes" in "Map Preloader Trip GUI Preloader Map") ;; *) fail "scene chain '$scenes' does not come back to the menu" ;; esac
back=$(sed -n '/scene Trip/,$p' "$dir/run.txt" | sed -n '/scene Map/,$p')
echo "$back" | grep -q "page Garage" || fail "the test drive came back elsewhere than the garage"
echo "$back" | grep -q "garage tab cars" || fail "the garage did not come back on its cars"

# The playroom opens the fortune wheel on the next start.
grep -v '^#' "$playroom" > "$dir/playroom.txt"
"$program" --headless --scene Map --data-dir "$dir/profile" --trace --input "$dir/playroom.txt" --seconds 8 \
    > "$dir/run.txt" 2> "$dir/run.err" || fail "the playroom run failed"
grep -qE '^[0-9.]+ scene Fortune' "$dir/run.txt" || fail "the fortune wheel did not open"
grep -qE 'state Fortune' "$dir/run.txt" || fail "the wheel did not take over"

# Each purchase is in the saved records once: 20000 - 2000 (Blaster) - 600 - 600 (armour and
# launcher level 1) - 2500 (Anihilator) coins, 5 - 3 silver keys (BoyScout).
python3 - "$dir/profile/prefs.db" <<'PY' || fail "the saved records are wrong"
import re, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
def record(key):
    return db.execute("select value from prefs where key = ?", (key,)).fetchone()[0]
def field(xml, name):
    return re.search(r"<%s>([^<]*)</%s>" % (name, name), xml).group(1)
def owned(xml, name):
    return re.search(r"<key>%s</key>\s*<value>(true|false)</value>" % name, xml).group(1) == "true"
game, player = record("Progress+Game+p_game"), record("Progress+PlayerUpgrades+p_player")
cars = record("Progress+CarUpgrades[]+p_cars")
checks = {
    "coins": field(game, "currency") == "14300",
    "silver keys": field(game, "silverKeys") == "2",
    "Blaster owned": owned(player, "Blaster"),
    "Blaster carried": field(player, "activeBobGun") == "Blaster" and field(player, "activeGun") == "1",
    "BoyScout owned": owned(player, "BoyScout"),
    "BoyScout worn": field(player, "activeBobSuit") == "BoyScout",
    "Anihilator owned": owned(game, "Anihilator"),
    "Anihilator driven": field(game, "activeBobCar") == "Anihilator",
    "DarkFury not owned": not owned(game, "DarkFury"),
    "Alligator armour 1": re.findall(r"<armorActLev>(\d+)</armorActLev>", cars)[0] == "1",
    "Alligator launcher 1": re.findall(r"<launcherActLev>(\d+)</launcherActLev>", cars)[0] == "1",
}
bad = [k for k, ok in checks.items() if not ok]
print("saved records: " + ("ok" if not bad else "wrong: " + ", ".join(bad)))
sys.exit(1 if bad else 0)
PY
echo "shops ok"
