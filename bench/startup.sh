#!/usr/bin/env bash
# Start-up and idle cost of the real program under Xvfb: the time from launch until the title picture is on
# screen, the fastest of several starts (target under 0.5 s), and the share of a core it uses while idle on
# the title (target under 2%).
# Usage: startup.sh PROGRAM_FOLDER (the folder holding corridane, title.pic and the levels).
set -euo pipefail

folder=$1
work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for display in $(seq 90 120); do
  [ -e "/tmp/.X11-unix/X$display" ] || break
done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# The colour the title picture shows at the play area's centre once painted (its area starts one row above).
expected=$(convert "png:$folder/title.pic" -crop 1x1+320+241 +repage -alpha off -depth 8 txt:- | awk 'NR == 2 { print substr($3, 1, 7) }')
centre_colour() {
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "1x1+$((320 + left))+$((240 + top))" +repage -alpha off -depth 8 txt:- | awk 'NR == 2 { print substr($3, 1, 7) }'
}

export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Starts the program and waits until the title picture is on screen; sets seconds to the time that took.
# The program is left running as game_pid.
time_to_title() {
  local start shown=
  start=$(date +%s.%N)
  "$folder/corridane" >/dev/null 2>&1 &
  game_pid=$!
  # The play area's top left on the screen: the window's position, below its menu bar.
  left=0
  top=0
  for _ in $(seq 200); do
    if window=$(xdotool search --onlyvisible --name '^Corridane$' 2>/dev/null | head -n 1) && [ -n "$window" ]; then
      read -r left y height < <(xdotool getwindowgeometry "$window" |
        awk '/Position/ { split($2, at, ","); x = at[1]; y = at[2] } /Geometry/ { split($2, size, "x"); h = size[2] }
             END { print x, y, h }')
      top=$((y + height - 480))
      if [ "$(centre_colour)" = "$expected" ]; then shown=$(date +%s.%N); break; fi
    fi
    sleep 0.01
  done
  [ -n "$shown" ] || { echo "startup: the title picture never showed" >&2; exit 1; }
  seconds=$(awk -v a="$start" -v b="$shown" 'BEGIN { printf "%.3f", b - a }')
}

# The fastest of several starts, so that a busy machine disturbs the figure least.
starts=5
fastest=
for run in $(seq "$starts"); do
  time_to_title
  fastest=$(awk -v a="${fastest:-$seconds}" -v b="$seconds" 'BEGIN { print (b < a ? b : a) }')
  if [ "$run" -lt "$starts" ]; then
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
  fi
done
awk -v s="$fastest" -v n="$starts" 'BEGIN {
  printf "startup: title picture on screen after %.3f s (fastest of %d; includes one screenshot, about 0.03 s; target under 0.5 s): %s\n",
    s, n, s < 0.5 ? "met" : "MISSED" }'

ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
before=$(ticks)
sleep 5
after=$(ticks)
awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" 'BEGIN { share = 100 * t / hz / 5
  printf "startup: idle on the title picture used %.2f%% of a core over 5 s (target under 2%%): %s\n", share,
    share < 2 ? "met" : "MISSED" }'
