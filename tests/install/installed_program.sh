#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed programs: they and their data are
# where Debian's policy puts games, every installed level is clean, the installed game shows its title
# picture and starts level 1 under Xvfb, and a level saved from its editor lands in the player's data
# folder (also when XDG_DATA_HOME is relative), never under the prefix or the folder it started in.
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

# Games go where Debian's policy puts them: the programs in games/, their data in share/games/.
for program in corridane corridane-maze; do
  [ -x "$prefix/games/$program" ] || fail "games/$program is not installed"
  "$prefix/games/$program" --version | grep -qx "$program [0-9.]*" || fail "$program --version"
  "$prefix/games/$program" --help | grep -q "^Usage: $program" || fail "$program --help"
done
[ ! -e "$prefix/bin" ] || fail "something is installed in bin/: $(ls "$prefix/bin")"
data=$prefix/share/games/corridane
for asset in title.pic start.wav win.wav bomb.wav action.wav door.wav key.wav retrieve.wav explore.mid levels.ini; do
  [ -f "$data/$asset" ] || fail "share/games/corridane/$asset is not installed"
done
for doc in copyright changelog.gz; do
  [ -f "$prefix/share/doc/corridane/$doc" ] || fail "share/doc/corridane/$doc is not installed"
done

levels=0
for level in "$data"/Maze*.mze "$data"/custom/*.mze; do
  "$prefix/games/corridane-maze" check "$level" || fail "the installed $(basename "$level") is not clean"
  levels=$((levels + 1))
done
[ -f "$data/Maze1.mze" ] && [ "$levels" -gt 12 ] || fail "only $levels levels are installed"
echo "corridane-maze check passed on $levels installed levels"
"$prefix/games/corridane-maze" pack check "$data/packs/Deeper/Deeper.corridane-pack" >/dev/null ||
  fail "the installed pack Deeper does not pass its check"

# The game started from the prefix: its own folder holds none of its files, so it reads them from
# share/games/corridane and writes to the player's data folder. A relative XDG_DATA_HOME is no folder by the
# XDG rules: the player's data folder is then ~/.local/share, never one under the folder the game started in.
export HOME=$work/home XDG_DATA_HOME=data
mkdir -p "$HOME" "$work/start"
(cd "$work/start" &&
  SMOKE_SAVE_LEVEL=77 "$source/tests/smoke/game_window_smoke.sh" "$prefix/games/corridane" "$source/assets")

player=$HOME/.local/share/corridane
[ -f "$player/Maze77.mze" ] || fail "the saved level is not in the player's data folder"
"$prefix/games/corridane-maze" check "$player/Maze77.mze" || fail "the saved level is not clean"
cmp -s "$player/Maze77.mze" "$data/Maze1.mze" || fail "the saved level is not level 1 as loaded"
[ -z "$(ls -A "$work/start")" ] || fail "the game wrote under the folder it started in: $(ls -A "$work/start")"
if find "$prefix" -newer "$work/installed.stamp" -print | grep -q .; then
  fail "the installed program wrote under its prefix: $(find "$prefix" -newer "$work/installed.stamp" -print)"
fi
echo "the level saved from the installed editor is in ~/.local/share/corridane"
echo "install test passed"
