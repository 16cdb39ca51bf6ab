#!/usr/bin/env bash
# Start-up and idle cost of the real program under Xvfb: the time from launch until the title picture is on
# screen, the fastest of several starts (target under 0.5 s), and the share of a core it uses while idle on
# the title (target under 2%).
# The start is timed by title_poller (bench/TitlePoller.cpp), which launches the program itself and reads the
# one pixel at the play area's centre from the X server every millisecond, so the measuring costs well under
# a millisecond a poll and the moment the picture shows is caught within about a millisecond.
# Usage: startup.sh PROGRAM_FOLDER POLLER (the folder holding corridane, title.pic and the levels; the
# title_poller program).
set -euo pipefail

folder=$1
poller=$2
work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && end_game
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
expected=$(convert "png:$folder/title.pic" -crop 1x1+320+241 +repage -alpha off -depth 8 txt:- | awk 'NR == 2 { print substr($3, 2, 6) }')

export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Starts the program and waits until the title picture is on screen; sets seconds to the time that took,
# poll_us to the mean time of one poll and poll_cpu_us to the poller's CPU time a poll. The program is left
# running as game_pid.
time_to_title() {
  local measured
  measured=$("$poller" "$expected" "$folder/corridane") || { echo "startup: the title picture never showed" >&2; exit 1; }
  read -r seconds game_pid _ poll_us poll_cpu_us <<<"$measured"
}

# Ends the program started last and waits until it has ended (it is the poller's child, not this shell's, so
# it may linger as a zombie until something reaps it).
end_game() {
  kill "$game_pid" 2>/dev/null || true
  local state
  for _ in $(seq 500); do
    state=$(awk '{ print $3 }' "/proc/$game_pid/stat" 2>/dev/null) || true
    if [ -z "$state" ] || [ "$state" = Z ]; then return 0; fi
    sleep 0.01
  done
}

# The fastest of several starts, so that a busy machine disturbs the figure least.
starts=5
fastest=
for run in $(seq "$starts"); do
  time_to_title
  fastest=$(awk -v a="${fastest:-$seconds}" -v b="$seconds" 'BEGIN { print (b < a ? b : a) }')
  if [ "$run" -lt "$starts" ]; then end_game; fi
done
awk -v s="$fastest" -v n="$starts" -v us="$poll_us" -v cpu="$poll_cpu_us" 'BEGIN {
  printf "startup: title picture on screen after %.3f s (fastest of %d; polled every 1 ms, one pixel read through xcb, a poll took %d us and %d us of CPU in the last start; target under 0.5 s): %s\n",
    s, n, us, cpu, s < 0.5 ? "met" : "MISSED" }'

ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
before=$(ticks)
sleep 5
after=$(ticks)
awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" 'BEGIN { share = 100 * t / hz / 5
  printf "startup: idle on the title picture used %.2f%% of a core over 5 s (target under 2%%): %s\n", share,
    share < 2 ? "met" : "MISSED" }'
