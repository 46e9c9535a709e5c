#!/usr/bin/env bash
# Each case breaks one content file in a fresh copy of content/ and runs the first start on a new
# profile: the run must end normally, the start-up chain must reach the first race's loading (no
# screen waits for ever on what is broken), and a log line must name the file.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/display.sh"
program=$1 content=$2 script=$3
dir=$(mktemp -d)
trap 'stop_display; rm -rf "$dir"' EXIT
fail() { echo "$1"; [ -n "${2:-}" ] && grep -v '^\[debug\]' "$2" | head -40; exit 1; }
scenes() { grep -E '^[0-9]+\.[0-9]{2} scene ' "$1" | awk '{print $3}' | paste -sd' ' -; }

# case name | file (relative to content/) | how: missing, garbage, or a replacement text | what the log names
cases=(
  "sprite missing|sprites/splash/logo.svg|missing|splash/logo"
  "sprite broken|sprites/splash/logo.svg|garbage|splash/logo"
  "clip missing|clips/splash_logo.json|missing|splash_logo"
  "clip of wrong types|clips/splash_logo.json|{\"name\": 5, \"length\": \"long\", \"curves\": 7}|splash_logo"
  "clip broken|clips/splash_logo.json|garbage|splash_logo"
  "sound table broken|Audio/AudioActionManager.json|garbage|AudioActionManager"
  "text table broken|localization/en-US.json|garbage|en-US"
  "record broken|ConfigSettings.xml|<ConfigSettings><broken|ConfigSettings"
  "layout broken|startup/startup_screens.json|garbage|startup_screens"
  "layout of wrong types|startup/startup_screens.json|{\"splash\": {\"logoSize\": [-5, \"x\"], \"background\": 7}, \"fakePreloader\": {\"delayAfterFullLoad\": 1e30}}|startup_screens"
  "comic layout broken|comics/intro.json|garbage|intro"
  "start-up numbers out of range|services/PreSplash.xml|<PreSplash><Age snapSpeed=\"NaN\" visiblePanels=\"-40\"/></PreSplash>|PreSplash"
)

run_case() {
  local name=$1 file=$2 how=$3 named=$4
  local copy="$dir/content" out="$dir/run.out" trace="$dir/run.txt"
  rm -rf "$copy" "$dir/profile"
  cp -r "$content" "$copy"
  case $how in
    missing) rm -f "$copy/$file" ;;
    garbage) head -c 3000 /dev/urandom > "$copy/$file" ;;
    *) printf '%s' "$how" > "$copy/$file" ;;
  esac
  "$program" "${mode[@]}" --content-dir "$copy" --data-dir "$dir/profile" --trace --input "$script" \
    --seconds 22 > "$trace" 2> "$out"
  local code=$?
  cat "$trace" >> "$out"
  [ "$code" -eq 0 ] || fail "$name: exit code $code" "$out"
  local chain
  chain=$(scenes "$trace")
  case " $chain " in *" Splash "*"FakePreloader "*) ;; *) fail "$name: the start-up chain stopped: '$chain'" "$out" ;; esac
  grep -v '^\[debug\]' "$out" | grep -E '^\[(warning|error)\]' | grep -q -- "$named" ||
    fail "$name: no log line names $named" "$out"
}

mode=(--headless)
for entry in "${cases[@]}"; do
  IFS='|' read -r name file how named <<< "$entry"
  run_case "$name" "$file" "$how" "$named"
done
echo "content faults ok"
