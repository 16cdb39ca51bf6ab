#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed programs: every installed level is
# clean, the installed game shows its title picture and starts level 1 under Xvfb, and a level saved
# from its editor lands in the player's data folder, never under the prefix.
# Usage: installed_program.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail

build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
touch "$work/installed.stamp"
echo "installed into a temporary prefix"

# The tree a package installs under /usr: its metainfo, menu entry and icons agree with one another.
DESTDIR=$work/tree cmake --install "$build" --prefix /usr >/dev/null
appstreamcli validate-tree --no-net "$work/tree" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$work/appstream.log")"
desktop-file-validate "$work/tree/usr/share/applications/corridane.desktop" || fail "the installed menu entry"
echo "the installed desktop files validate"

for program in corridane corridane-maze; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
  "$prefix/bin/$program" --version | grep -qx "$program [0-9.]*" || fail "$program --version"
  "$prefix/bin/$program" --help | grep -q "^Usage: $program" || fail "$program --help"
done
data=$prefix/share/corridane
for asset in title.pic start.wav win.wav bomb.wav action.wav door.wav key.wav retrieve.wav explore.mid; do
  [ -f "$data/$asset" ] || fail "share/corridane/$asset is not installed"
done

levels=0
for level in "$data"/Maze*.mze "$data"/custom/*.mze; do
  "$prefix/bin/corridane-maze" check "$level" || fail "the installed $(basename "$level") is not clean"
  levels=$((levels + 1))
done
[ -f "$data/Maze1.mze" ] && [ "$levels" -gt 12 ] || fail "only $levels levels are installed"
echo "corridane-maze check passed on $levels installed levels"

# The game started from the prefix: its own folder holds none of its files, so it reads them from
# share/corridane and writes to the player's data folder.
export HOME=$work/home XDG_DATA_HOME=$work/data
mkdir -p "$HOME"
SMOKE_SAVE_LEVEL=77 "$source/tests/smoke/game_window_smoke.sh" "$prefix/bin/corridane" "$source/assets"

[ -f "$XDG_DATA_HOME/corridane/Maze77.mze" ] || fail "the saved level is not in the player's data folder"
"$prefix/bin/corridane-maze" check "$XDG_DATA_HOME/corridane/Maze77.mze" || fail "the saved level is not clean"
cmp -s "$XDG_DATA_HOME/corridane/Maze77.mze" "$data/Maze1.mze" || fail "the saved level is not level 1 as loaded"
if find "$prefix" -newer "$work/installed.stamp" -print | grep -q .; then
  fail "the installed program wrote under its prefix: $(find "$prefix" -newer "$work/installed.stamp" -print)"
fi
echo "the level saved from the installed editor is in XDG_DATA_HOME/corridane"
echo "install test passed"
