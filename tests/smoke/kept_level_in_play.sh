#!/usr/bin/env bash
# The level in play kept across a quit by SIGTERM, in the real program under Xvfb. The first run starts level 1
# with Ctrl+N, takes a few steps and undoes the last one, and is ended by SIGTERM; it must leave in-play.ini. The
# second run continues it with Ctrl+N: the game window must show exactly the picture the first run showed, and
# a quit by File > Quit must keep the level again.
# Usage: kept_level_in_play.sh PROGRAM LEVEL_TOOL LEVEL1_SOURCE
set -euo pipefail

program=$1
tool=$2
level1_source=$3
source "$(dirname "$0")/smoke_session.sh"

# The game window's client area (menu bar, top bar, view and status bar) as a picture in $1.
window_picture() { import -display "$DISPLAY" -window "$window" "$1" 2>/dev/null; }

# True when two pictures of the window taken 0.5 s apart are the same: the set-up has settled.
settled_into() {
  window_picture "$work/a.png"
  sleep 0.5
  window_picture "$1"
  [ "$(compare -metric AE "$work/a.png" "$1" null: 2>&1 || true)" = 0 ]
}

start_game() {
  "$program" >"$work/program.log" 2>&1 &
  game_pid=$!
  wait_for 20 window_named '^Corridane$' || fail "no game window appeared"
  window=$(xdotool search --onlyvisible --name '^Corridane$' | head -n 1)
  sleep 1
}

start_x_server
play_from_player_folders "$tool" "$level1_source"
kept=$work/data/corridane/in-play.ini

# First run: level 1, a few steps (bumps into walls are steps too when they turn the figure), one undone.
start_game
xdotool key --window "$window" ctrl+n
wait_for 10 window_named '^Corridane - Level 1$' || fail "Ctrl+N did not start level 1"
wait_for 20 settled_into "$work/start.png" || fail "level 1 did not settle"
for key in Right Down Down Right Left Up BackSpace; do
  xdotool key --window "$window" "$key"
  sleep 0.3
done
wait_for 10 settled_into "$work/before.png" || fail "the steps did not settle"
[ "$(compare -metric AE "$work/start.png" "$work/before.png" null: 2>&1 || true)" != 0 ] ||
  fail "the steps changed nothing on screen"
kill -TERM "$game_pid"
wait_for_end
[ -f "$kept" ] || fail "SIGTERM left no in-play.ini"
grep -q '^Level=1$' "$kept" || fail "in-play.ini does not name level 1: $(cat "$kept")"
echo "SIGTERM kept level 1 in play"

# Second run: Ctrl+N continues it, and the window shows what it showed before the quit.
start_game
xdotool key --window "$window" ctrl+n
wait_for 10 window_named '^Corridane - Level 1$' || fail "Ctrl+N did not continue level 1"
wait_for 20 settled_into "$work/after.png" || fail "the continued level did not settle"
difference=$(compare -metric AE "$work/before.png" "$work/after.png" "$work/difference.png" 2>&1 || true)
[ "$difference" = 0 ] || fail "the continued level differs from the one left in $difference pixels"
echo "Ctrl+N brought back the same picture"

# File > Quit (the last item under File) keeps it again.
rm "$kept"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 15)) $((Y + 9)) click 1
sleep 1
xdotool key Up Return
wait_for_end
[ -f "$kept" ] || fail "File > Quit left no in-play.ini"
echo "kept level test passed"
