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
work=$(mktemp -d)
xvfb_pid=
game_pid=

cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$game_pid" ] && wait "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/program.log" ] && cat "$work/program.log" >&2
  exit 1
}

# Runs "$@" every 0.2 s until it succeeds, for at most $1 seconds.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 5))
  for ((i = 0; i < tries; i++)); do
    if "$@"; then return 0; fi
    sleep 0.2
  done
  return 1
}

window_named() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

program_ended() {
  local state
  state=$(ps -o stat= -p "$game_pid" 2>/dev/null || true)
  [ -z "$state" ] || [[ $state == Z* ]]
}

wait_for_end() {
  wait_for 10 program_ended || fail "the program did not end"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" = 0 ] || fail "the program ended with status $status"
}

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

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

mkdir -p "$work/bin" "$work/config" "$work/runtime" "$work/data/corridane"
chmod 700 "$work/runtime"
cp "$program" "$work/bin/corridane"
program=$work/bin/corridane
"$tool" build "$level1_source" "$work/data/corridane/Maze1.mze" || fail "level 1 could not be built"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" \
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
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
