#!/usr/bin/env bash
# The editor's map kept between two runs of the real program under Xvfb. The first run paints a cell in the
# editor and is ended by SIGTERM, as a session's end ends it, with the editor still open; the kept map must
# hold the cell and level 1's entrance, exit and floor colour. The second run opens the editor on level 1, presses Ctrl+Z, which must bring the kept map
# back, paints a second cell on it and ends through File > Quit after Return to Game; the map it keeps must hold
# both cells (the kept map brought back alone is no new work, and would not be written again).
# Usage: kept_editor_map.sh PROGRAM LEVEL_TOOL LEVEL1_SOURCE
set -euo pipefail

program=$1
tool=$2
level1_source=$3
source "$(dirname "$0")/smoke_session.sh"

# The value on line n of the kept map, without its CR.
kept_line() { sed -n "$1p" "$kept" | tr -d '\r'; }

# The header lines of a level file (entrance x and y, exit x and y, floor colour), without their CRs.
header_lines() { sed -n '40402,40406p' "$1" | tr -d '\r'; }

# Starts the program and opens File > Maze Editor; sets editor_left and editor_top to the editor's client area.
start_and_open_editor() {
  "$program" >"$work/program.log" 2>&1 &
  game_pid=$!
  wait_for 20 window_named '^Corridane$' || fail "no game window appeared"
  local window
  window=$(xdotool search --onlyvisible --name '^Corridane$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # File > Maze Editor: the third enabled item under File while Restart Level is disabled.
  xdotool mousemove $((X + 15)) $((Y + 9)) click 1
  sleep 1
  xdotool key Down Down Down Return
  wait_for 20 window_named '^Maze Editor \[Level1\]$' || fail "the maze editor did not open on level 1"
  editor=$(xdotool search --onlyvisible --name '^Maze Editor' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell --prefix EDITOR_ "$editor")"
  editor_left=$EDITOR_X
  editor_top=$((EDITOR_Y + EDITOR_HEIGHT - 480))
}

start_x_server
play_from_player_folders "$tool" "$level1_source"
kept=$work/data/corridane/editor-map.mze
# Cells (3, 3) and (4, 3) are floor in level 1; the line of cell (x, y) is 201 x + y + 1.
cell_line=$((201 * 3 + 3 + 1))
second_line=$((201 * 4 + 3 + 1))
for line in $cell_line $second_line; do
  [ "$(sed -n "${line}p" "$work/data/corridane/Maze1.mze" | tr -d '\r')" = -1 ] || fail "line $line of level 1 is not floor"
done

# First run: tile 0 painted on cell (3, 3) with a left click in the map view (its drawing area starts at
# 3, 73 of the client area), then SIGTERM with the editor open.
start_and_open_editor
xdotool mousemove $((editor_left + 3 + 25 * 3 + 12)) $((editor_top + 73 + 25 * 3 + 12)) click 1
sleep 1
[ ! -e "$kept" ] || fail "the map was kept before the program ended"
kill -TERM "$game_pid"
wait_for_end
[ -f "$kept" ] || fail "no kept map after the first run"
[ "$(kept_line $cell_line)" = 0 ] || fail "the kept map does not hold the painted cell"
[ "$(kept_line 40407)" = "Maze Editor [Level1]" ] || fail "the kept map does not end with the editor's caption"
[ "$(header_lines "$kept")" = "$(header_lines "$work/data/corridane/Maze1.mze")" ] ||
  fail "the kept map's entrance, exit and floor colour are not level 1's: $(header_lines "$kept" | tr '\n' ' ')"
"$tool" check "$kept" >/dev/null || fail "the kept map is not a clean level file"
echo "first run kept the painted map"

# Second run: the editor opens on level 1; Ctrl+Z brings the kept map back, a second cell is painted on it,
# and ending keeps that work.
start_and_open_editor
xdotool windowfocus --sync "$editor" key ctrl+z
sleep 1
xdotool mousemove $((editor_left + 3 + 25 * 4 + 12)) $((editor_top + 73 + 25 * 3 + 12)) click 1
sleep 1
# The editor's File > Return to Game (the last item), then the game window's File > Quit (the last item).
xdotool mousemove $((EDITOR_X + 15)) $((EDITOR_Y + 9)) click 1
sleep 1
xdotool key Up Return
wait_for 10 window_named '^Corridane$' || fail "the game window did not come back"
window=$(xdotool search --onlyvisible --name '^Corridane$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 15)) $((Y + 9)) click 1
sleep 1
xdotool key Up Return
wait_for_end
[ "$(kept_line $cell_line)" = 0 ] || fail "Ctrl+Z after the first opening did not bring back the kept map"
[ "$(kept_line $second_line)" = 0 ] || fail "the cell painted on the kept map was not kept"
[ "$(header_lines "$kept")" = "$(header_lines "$work/data/corridane/Maze1.mze")" ] ||
  fail "the map kept again lost its entrance, exit or floor colour: $(header_lines "$kept" | tr '\n' ' ')"
echo "second run brought the kept map back with Ctrl+Z and kept the work done on it"
echo "kept map test passed"
