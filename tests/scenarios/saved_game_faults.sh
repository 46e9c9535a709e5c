#!/usr/bin/env bash
# The real program over broken and read-only saved games.
set -uo pipefail
program=$1
script=$2
dir=$(mktemp -d)
chmod 755 "$dir"
trap 'chmod -R u+rwX "$dir"; rm -rf "$dir"' EXIT
fail() { echo "$1"; [ -n "${2:-}" ] && grep -v '^\[debug\]' "$2" | head -40; exit 1; }
records() { python3 -c "import sqlite3,sys; print(sqlite3.connect('file:'+sys.argv[1]+'?immutable=1', uri=True).execute('select count(*) from prefs').fetchone()[0])" "$1" 2>/dev/null || echo bad; }
run() { # profile, name, [runner...]
  local profile=$1 name=$2; shift 2
  "$@" "$program" --headless --seconds 3 --trace --data-dir "$profile" > "$dir/$name.out" 2>&1
}

# A first start (age, consent, the comic, the first race) makes a saved game to break.
"$program" --headless --seconds 30 --input "$script" --data-dir "$dir/good" > "$dir/good.out" 2>&1 ||
  fail "the first run failed" "$dir/good.out"
[ "$(records "$dir/good/prefs.db")" -gt 0 ] || fail "the first run saved nothing" "$dir/good.out"

# Random bytes, and a database cut in half: set aside byte for byte, a new saved game played and kept.
for how in random truncated; do
  profile="$dir/$how"
  mkdir -p "$profile"
  case $how in
    random) head -c 50000 /dev/urandom > "$profile/prefs.db" ;;
    truncated) cp "$dir/good/prefs.db" "$profile/prefs.db"; truncate -s 6000 "$profile/prefs.db" ;;
  esac
  cp "$profile/prefs.db" "$dir/$how.original"
  run "$profile" "$how" || fail "$how: the game didn't run" "$dir/$how.out"
  [ "$(grep -c "^\[error\] Preference store.*can't be read" "$dir/$how.out")" -eq 1 ] || fail "$how: not one line about it" "$dir/$how.out"
  grep -q "^[0-9.]* toast " "$dir/$how.out" || fail "$how: the player wasn't told" "$dir/$how.out"
  broken=$(ls "$profile"/prefs.db.broken-* 2>/dev/null | head -1)
  [ -n "$broken" ] && cmp -s "$broken" "$dir/$how.original" || fail "$how: the broken file wasn't kept as it was" "$dir/$how.out"
  kept=$(records "$profile/prefs.db")
  [ "$kept" != bad ] || fail "$how: the new saved game can't be read" "$dir/$how.out"
  [ "$how" = random ] || [ "$kept" -gt 0 ] || fail "$how: nothing was salvaged" "$dir/$how.out"
  run "$profile" "$how-again" || fail "$how: the next run failed" "$dir/$how-again.out"
  ! grep -q "can't be read\| toast " "$dir/$how-again.out" || fail "$how: the next run still complains" "$dir/$how-again.out"
done

# Without the right to write (the superuser has every right, so it runs the game as another user).
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv > /dev/null || { echo "saved game faults ok (read-only cases need setpriv)"; exit 0; }
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
for how in file folder; do
  profile="$dir/ro-$how"
  cp -r "$dir/good" "$profile"
  rm -f "$profile"/instance.lock
  [ "$(id -u)" -eq 0 ] && chown -R 65534:65534 "$profile"
  case $how in
    file) chmod 444 "$profile/prefs.db" ;;
    folder) chmod 555 "$profile" ;;
  esac
  sum=$(md5sum < "$profile/prefs.db")
  run "$profile" "ro-$how" "${as_user[@]}" || fail "read-only $how: the game didn't run" "$dir/ro-$how.out"
  [ "$(grep -c "^\[error\] Preference store.*can't be written" "$dir/ro-$how.out")" -eq 1 ] || fail "read-only $how: not one line about it" "$dir/ro-$how.out"
  grep -q "^[0-9.]* toast " "$dir/ro-$how.out" || fail "read-only $how: the player wasn't told" "$dir/ro-$how.out"
  grep -q "^[0-9.]* scene PreSplash" "$dir/ro-$how.out" && grep -q "^[0-9.]* scene Splash" "$dir/ro-$how.out" ||
    fail "read-only $how: the saved game (the age given) wasn't loaded" "$dir/ro-$how.out"
  [ "$(md5sum < "$profile/prefs.db")" = "$sum" ] || fail "read-only $how: the file changed" "$dir/ro-$how.out"
  [ ! -e "$profile/prefs.db-shm" ] && [ ! -e "$profile/prefs.db-wal" ] || fail "read-only $how: files left beside it"
  chmod 755 "$profile"; chmod 644 "$profile/prefs.db"
done
echo "saved game faults ok"
