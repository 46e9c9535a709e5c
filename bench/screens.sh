#!/usr/bin/env bash
# Screen benchmark: what each built screen costs a frame in a window of a machine without a
# graphics card (a virtual X server at 1280x720), with SDL's software renderer and with the default
# renderer, beside the floor measured in the same run: frames that only copy one opaque full-screen
# picture and present it, timed like the screen's frames and at the game's pace (sleeping to the next
# frame time between them), as many as the screen's, in five blocks. floor_ms is the median of the
# blocks' means and spread how far the highest block is from the lowest (percent of the floor);
# b2b_ms is the same frames back to back, for reference (cheaper: nothing goes cold between them).
# Not a test (timings need a quiet machine); run it by hand:
#   bench/screens.sh [build/drovik2] [screen ...]
# DROVIK_BENCH_KEEP="on off" also measures every screen drawn in full each frame.
# DROVIK_BENCH_RENDERERS picks the renderers (default "software default"); "software-gl" is the
# software renderer with its picture sent to the window through OpenGL (what SDL does unless the game
# asks otherwise): its floor includes that upload; "opengl" asks for OpenGL even where the game
# would choose the software renderer (OpenGL drawn in software, as on this kind of machine).
# Goals: the software renderer holds 60 frames a second (mean under 16.7 ms) at no more than 3x the
# floor; a still menu with the default renderer keeps at most one core busy.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/drovik2}
shift || true
only=" $* "
source "$root/tests/scenarios/lib/display.sh"
dir=$(mktemp -d)
trap 'stop_display; rm -rf "$dir"' EXIT
if [ -z "${DISPLAY:-}" ]; then ensure_display "$dir"; fi
export DROVIK_CONTENT=${DROVIK_CONTENT:-$root/content}
keeps=${DROVIK_BENCH_KEEP:-on}
renderers=${DROVIK_BENCH_RENDERERS:-software default}

printf '%-10s %-11s %-4s %8s %7s %9s %7s %8s %7s %6s  %s\n' screen renderer keep mean_ms p95_ms floor_ms spread \
  x_floor b2b_ms cores goal
while IFS='|' read -r name args input seconds; do
  case "$name" in ''|'#'*) continue ;; esac
  [ "$only" = "  " ] || [[ "$only" == *" $name "* ]] || continue
  tr ';' '\n' <<<"$input" > "$dir/$name.input"
  from=$(awk -v s="$seconds" 'BEGIN { print s - 2.5 }')
  for renderer in $renderers; do
    for keep in $keeps; do
      rm -f "$dir/stats"
      driver=(SDL_FRAMEBUFFER_ACCELERATION=0)
      case "$renderer" in
        software) driver=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0) ;;
        software-gl) driver=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=1) ;;
        opengl) driver=(SDL_RENDER_DRIVER=opengl SDL_FRAMEBUFFER_ACCELERATION=0) ;;
      esac
      # shellcheck disable=SC2086
      env "${driver[@]}" SDL_AUDIODRIVER=dummy DROVIK_FRAME_KEEP=$keep DROVIK_FRAME_STATS="$dir/stats" \
        DROVIK_FRAME_STATS_FROM="$from" "$program" $args --input "$dir/$name.input" --seconds "$seconds" \
        --data-dir "$dir/profile-$name" >"$dir/out" 2>&1 || { echo "$name: the program failed"; tail -5 "$dir/out"; continue; }
      [ -s "$dir/stats" ] || { echo "$name: no timings"; continue; }
      awk -v n="$name" -v r="$renderer" -v k="$keep" '{
        for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
        m = v["mean_ms"]; f = v["floor_ms"]; c = v["cores"]
        x = f > 0 ? m / f : 0
        spread = f > 0 ? (v["floor_high_ms"] - v["floor_low_ms"]) / f * 100 : 0
        goal = (r != "default" && r != "opengl") ? ((m <= 16.7 && x <= 3) ? "ok" : "over") : (c <= 1 ? "ok" : "over")
        printf "%-10s %-11s %-4s %8.2f %7.2f %9.2f %6.0f%% %8.2f %7.2f %6.2f  %s\n", n, r, k, m, v["p95_ms"], f, spread, x,
          v["back_to_back_ms"], c, goal }' "$dir/stats"
    done
  done
done < "$root/tests/scenarios/lib/screens.txt"
