#!/usr/bin/env bash
# A quit signal runs the quit path (the saved game is written); a second game on the same data folder
# is refused; command lines out of range or naming what isn't there exit 2 with one line.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/display.sh"
program=$1
dir=$(mktemp -d)
trap 'stop_display; rm -rf "$dir"' EXIT
fail() { echo "$1"; [ -n "${2:-}" ] && cat "$2"; exit 1; }
records() { python3 -c "import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute('select count(*) from prefs').fetchone()[0])" "$1" 2>/dev/null || echo 0; }

# Each quit signal: the game leaves through its quit path with exit code 0 and its records saved.
for signal in TERM INT HUP; do
  profile="$dir/profile-$signal"
  "$program" --headless --seconds 600 --data-dir "$profile" > "$dir/$signal.out" 2>&1 &
  pid=$!
  # The signal comes once the first scene has written to the saved game (a signal before that also
  # leaves through the quit path, with nothing yet to save).
  for _ in $(seq 1 200); do [ "$(records "$profile/prefs.db")" -gt 0 ] && break; sleep 0.05; done
  kill -s "$signal" "$pid"
  wait "$pid"
  code=$?
  [ "$code" -eq 0 ] || fail "SIG$signal: exit code $code, not 0" "$dir/$signal.out"
  [ "$(records "$profile/prefs.db")" -gt 0 ] || fail "SIG$signal: nothing was saved" "$dir/$signal.out"
done

# A second game on the same data folder is refused at once while the first runs.
"$program" --headless --seconds 600 --data-dir "$dir/shared" > "$dir/first.out" 2>&1 &
first=$!
for _ in $(seq 1 100); do [ -e "$dir/shared/instance.lock" ] && break; sleep 0.05; done
"$program" --headless --seconds 1 --data-dir "$dir/shared" > "$dir/second.out" 2>&1
code=$?
kill -s TERM "$first"; wait "$first"
[ "$code" -eq 1 ] || fail "a second game on one data folder: exit code $code, not 1" "$dir/second.out"
grep -q "another game is already running" "$dir/second.out" || fail "the second game didn't say why" "$dir/second.out"
# Once the first is gone the folder is free again.
"$program" --headless --frames 2 --data-dir "$dir/shared" > "$dir/third.out" 2>&1 || fail "the folder stayed locked" "$dir/third.out"

# Command lines that can't be right: exit 2 and one line saying why.
expect_two() {
  local what=$1; shift
  "$program" "$@" > "$dir/bad.out" 2>&1
  local code=$?
  [ "$code" -eq 2 ] || fail "$what: exit code $code, not 2" "$dir/bad.out"
  [ "$(wc -l < "$dir/bad.out")" -ge 1 ] || fail "$what: nothing said"
}
expect_two "too many frames" --headless --frames 100000000000 --data-dir "$dir/p"
expect_two "too many seconds" --headless --seconds 1e12 --data-dir "$dir/p"
expect_two "input naming a folder" --headless --input "$dir" --data-dir "$dir/p"
expect_two "an unknown scene" --headless --scene NoSuchScene --data-dir "$dir/p"
grep -q "the scenes are: .*Splash" "$dir/bad.out" || fail "the unknown scene's line doesn't list the scenes" "$dir/bad.out"

# A screenshot that can't be written ends the run with exit code 1.
if ensure_display "$dir"; then
  SDL_AUDIODRIVER=dummy "$program" --scene Gallery --screenshot "$dir/no/such/folder/x.png" --at 0.2 \
    --data-dir "$dir/shot" > "$dir/shot.out" 2>&1
  code=$?
  [ "$code" -eq 1 ] || fail "an unwritable screenshot: exit code $code, not 1" "$dir/shot.out"
fi
echo "quit signals, one game per folder and bad command lines ok"
