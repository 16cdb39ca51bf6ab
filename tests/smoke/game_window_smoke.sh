#!/usr/bin/env bash
# Starts the game under Xvfb, checks the title picture on screen, chooses level 1 through the File menu,
# walks one cell right and checks the figure's pixels at the view's (320, 240) against the sprite sheet.
# Usage: game_window_smoke.sh PROGRAM ASSETS_FOLDER. With SMOKE_SCREENSHOT set, the window in play is
# saved there as a PNG. With SMOKE_SAVE_LEVEL set to a number, it then opens File > Maze Editor and saves
# the level shown there under that number with File > Save.
set -euo pipefail

program=$1
assets=$2
source "$(dirname "$0")/smoke_session.sh"

# The 25 by 25 pixels at (x, y) of a picture, one "x,y: #RRGGBB" line each.
cell_pixels() {
  convert "$1" -crop "25x25+$2+$3" +repage -alpha off -depth 8 txt:- | awk 'NR > 1 { print $1, substr($3, 1, 7) }'
}

# True when every pixel of the facing's figure that its mask makes opaque shows on screen at the view's
# (320, 240), exactly in the picture's colour.
figure_shown() {
  local facing=$1
  screenshot "$work/figure.png"
  cell_pixels "$assets/picMan.png" $((facing * 25)) 25 >"$work/mask.txt"
  cell_pixels "$assets/picMan.png" $((facing * 25)) 0 >"$work/picture.txt"
  cell_pixels "$work/figure.png" $((left + 320)) $((top + 240)) >"$work/shown.txt"
  paste -d' ' "$work/mask.txt" "$work/picture.txt" "$work/shown.txt" | awk '
    $2 == "#000000" { opaque++; if ($4 != $6) wrong++ }
    END { exit !(opaque > 0 && wrong == 0) }'
}

screenshot() { import -display "$DISPLAY" -window root "$1"; }

# The title picture covers the play area exactly, pixel for pixel.
title_shown() {
  screenshot "$work/title.png"
  convert "$work/title.png" -crop "640x480+$left+$top" +repage "$work/title-area.png"
  convert "$assets/title.pic" +repage "$work/title-expected.png"
  local differing
  differing=$(compare -metric AE "$work/title-area.png" "$work/title-expected.png" null: 2>&1 || true)
  [ "$differing" = 0 ]
}

# True when the pixel at (x, y) of the play area has the colour #RRGGBB.
play_area_pixel_is() {
  screenshot "$work/pixel.png"
  local shown
  shown=$(convert "$work/pixel.png" -crop "1x1+$((left + $1))+$((top + $2))" +repage -alpha off -depth 8 txt:- |
    awk 'NR == 2 { print substr($3, 1, 7) }')
  [ "$shown" = "$3" ]
}

no_window_named() { ! window_named "$1"; }

start_x_server
keep_to_work_folder
# SIGTERM keeps the level walked in where the game writes levels: beside the program in a build tree. A kept
# level that was not there before the test is removed at the end, so that the folder is left as it was found.
kept_level=$(dirname "$program")/in-play.ini
[ -e "$kept_level" ] && kept_level=

"$program" >"$work/program.log" 2>&1 &
game_pid=$!
wait_for 20 window_named '^Corridane$' || fail "no game window appeared"
window=$(xdotool search --onlyvisible --name '^Corridane$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X
top=$((Y + HEIGHT - 480))   # the client area is the bottom 640 by 480 of the window, below the menu bar

wait_for 10 title_shown || fail "the title picture is not on screen"
echo "title picture shown"

# File > Select Level: the first enabled item under File, reached with the Down key.
xdotool mousemove $((left + 15)) $((Y + 9)) click 1
sleep 0.5
xdotool key Down Return
wait_for 10 window_named '^Change Level$' || fail "the level input box did not open"
xdotool type 1
xdotool key Return
wait_for 20 window_named '^Corridane - Level 1$' || fail "level 1 did not start"
wait_for 20 figure_shown 2 || fail "the figure facing down is not at (320, 240)"
# Keys reach the game once the set-up has ended, which shows the teal top bar again after the start sound.
wait_for 20 play_area_pixel_is 320 15 '#008080' || fail "the top bar did not come back after the set-up"
echo "level 1 in play, figure facing down"

xdotool windowfocus "$window" key Right
wait_for 10 figure_shown 1 || fail "the figure facing right is not at (320, 240)"
echo "figure facing right after the Right key"

if [ -n "${SMOKE_SCREENSHOT:-}" ]; then
  screenshot "$work/play.png"
  convert "$work/play.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$SMOKE_SCREENSHOT"
fi
if [ -n "${SMOKE_SAVE_LEVEL:-}" ]; then
  # File > Maze Editor: the fourth item under File (Restart is disabled no longer, so every item counts).
  xdotool mousemove $((left + 15)) $((Y + 9)) click 1
  sleep 0.5
  xdotool key Down Down Down Down Return
  wait_for 20 window_named '^Maze Editor \[Level1\]$' || fail "the maze editor did not open"
  editor=$(xdotool search --onlyvisible --name '^Maze Editor' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell --prefix EDITOR_ "$editor")"
  # The editor's File > Save: the second item.
  xdotool mousemove $((EDITOR_X + 15)) $((EDITOR_Y + 9)) click 1
  sleep 0.5
  xdotool key Down Down Return
  wait_for 10 window_named '^Save Maze$' || fail "the level number box did not open"
  xdotool type "$SMOKE_SAVE_LEVEL"
  xdotool key Return
  wait_for 10 window_named "^Maze Editor \\[Level$SMOKE_SAVE_LEVEL\\]$" || fail "the editor did not take the number"
  # The question, titled like the game, answers Yes with Return, its default button.
  wait_for 10 window_named '^Corridane$' || fail "the save question did not open"
  xdotool key Return
  wait_for 10 no_window_named '^Corridane$' || fail "the save question did not close"
  echo "level saved from the editor as $SMOKE_SAVE_LEVEL"
fi

# After playing sounds the program still ends on SIGTERM, as a session's logout asks it to.
kill -TERM "$game_pid"
wait_for 10 program_ended || fail "the program did not end on SIGTERM"
wait "$game_pid" 2>/dev/null || true
game_pid=
echo "program ended on SIGTERM"
[ -z "$kept_level" ] || rm -f "$kept_level" "$kept_level.lock"
echo "smoke test passed"
