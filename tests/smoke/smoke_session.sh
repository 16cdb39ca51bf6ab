# What the smoke tests share, sourced by each: a work folder, a private X server and the game's process, all
# cleaned up at the end, a failure that says why with the program's output, waits for windows and for the
# program's end, and the folders of a player who holds level 1.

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
# A command that fails outside a test of its own says where, before set -e ends the script.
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

# True once the game's process has ended (a zombie not yet waited for counts as ended).
program_ended() {
  local state
  state=$(ps -o stat= -p "$game_pid" 2>/dev/null || true)
  [ -z "$state" ] || [[ $state == Z* ]]
}

# Waits until the program's process is gone; its exit status must be 0.
wait_for_end() {
  wait_for 10 program_ended || fail "the program did not end"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" = 0 ] || fail "the program ended with status $status"
}

# A private X server on a free display, which DISPLAY then names.
start_x_server() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
}

# Settings, runtime files and sound kept away from the user's.
keep_to_work_folder() {
  mkdir -p "$work/config" "$work/runtime"
  chmod 700 "$work/runtime"
  export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
}

# The program alone in a folder of its own, so that it writes to the player's data folder, which holds level 1
# built by the level tool $1 from the source $2. Sets program to the copy.
play_from_player_folders() {
  keep_to_work_folder
  mkdir -p "$work/bin" "$work/data/corridane"
  cp "$program" "$work/bin/corridane"
  program=$work/bin/corridane
  "$1" build "$2" "$work/data/corridane/Maze1.mze" || fail "level 1 could not be built"
  export XDG_DATA_HOME="$work/data"
}
