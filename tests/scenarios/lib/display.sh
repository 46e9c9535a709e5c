# Sourced by the windowed scenario scripts: makes sure there is an X display to open a window on.
# Without DISPLAY it starts a private Xvfb, letting Xvfb pick a free display number itself (so
# scripts that run at the same time never race for one), and stops it when the script exits.
# Usage: source lib/display.sh; ensure_display "$scratch_dir"

xvfb_pid=""

stop_display() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  xvfb_pid=""
}

ensure_display() {
  local dir=$1
  [ -n "${DISPLAY:-}" ] && return 0
  command -v Xvfb >/dev/null || { echo "no DISPLAY and no Xvfb: install it (tools/setup.sh)"; exit 1; }
  local fifo="$dir/xvfb.display"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$fifo" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local number=""
  read -r -t 20 number <"$fifo" || true
  rm -f "$fifo"
  [ -n "$number" ] || { echo "Xvfb did not start:"; cat "$dir/xvfb.log"; exit 1; }
  export DISPLAY=":$number"
}
