#!/usr/bin/env bash
# Checks the desktop metadata with the desktop's own validators; any complaint, even a hint, fails.
# Usage:
#   desktop_checks.sh entry DESKTOP_FILE HICOLOR_FOLDER
#     the menu entry is clean, has the keys menus and software centres show, and names an icon that
#     the hicolor folder holds at every size
#   desktop_checks.sh metainfo METAINFO_FILE DESKTOP_FILE HICOLOR_FOLDER SCREENSHOTS_FOLDER VERSION
#     the AppStream metainfo is clean alone and beside the entry and the icons in an installed layout,
#     lists VERSION among its releases and shows screenshots that are committed
#   desktop_checks.sh options GAME
#     without a display, the game answers --help and --version, and refuses anything else with its usage
#     on standard error and exit status 2
#   desktop_checks.sh mime MIME_PACKAGE DESKTOP_FILE
#     shared-mime-info takes the package and gives *.corridane-pack the type that the menu entry opens
#   desktop_checks.sh man VERSION MAZE_TOOL PAGE...
#     each manual page renders without a warning, has a NAME line for whatis and names VERSION; the
#     level tool's page covers every command its usage text lists
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs "$@" and fails when it exits with an error or prints anything at all.
silent_or_fail() {
  local output
  output=$("$@" 2>&1) || fail "$* exited with $?: $output"
  [ -z "$output" ] || fail "$* complained: $output"
}

# The value of key in the [Desktop Entry] group of a desktop file.
entry_value() {
  sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1"
}

check_entry() {
  local desktop=$1 hicolor=$2
  silent_or_fail desktop-file-validate "$desktop"
  local key
  for key in Name GenericName Comment Keywords Exec Icon; do
    [ -n "$(entry_value "$desktop" "$key")" ] || fail "$desktop has no $key"
  done
  [ "$(entry_value "$desktop" Categories)" = "Game;LogicGame;" ] || fail "$desktop: Categories is not Game;LogicGame;"
  [ "$(entry_value "$desktop" Terminal)" = "false" ] || fail "$desktop: the game does not run in a terminal"
  [ "$(entry_value "$desktop" MimeType)" = "application/x-corridane-pack;" ] || fail "$desktop: packs do not open with it"
  [[ "$(entry_value "$desktop" Exec)" == *" %f" ]] || fail "$desktop: the file opened is not passed to the game"
  local icon size
  icon=$(entry_value "$desktop" Icon)
  for size in 16 24 32 48 64 128 256; do
    [ -f "$hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size}x${size} picture of the icon $icon"
  done
}

# Runs an appstreamcli validation with pedantic issues shown; fails on any issue, pedantic ones too.
appstream_clean() {
  local output
  output=$(appstreamcli "$@" --no-net --pedantic 2>&1) || fail "appstreamcli $*: $output"
  if grep -q '^ *[EWIP]:' <<<"$output"; then fail "appstreamcli $* complained: $output"; fi
}

check_metainfo() {
  local metainfo=$1 desktop=$2 hicolor=$3 screenshots=$4 version=$5
  appstream_clean validate "$metainfo"

  # Beside the entry and the icons where they are installed, the launchable must name an existing entry.
  local tree=$work/tree
  mkdir -p "$tree/usr/share/metainfo" "$tree/usr/share/applications" "$tree/usr/share/icons"
  cp "$metainfo" "$tree/usr/share/metainfo/"
  cp "$desktop" "$tree/usr/share/applications/"
  cp -r "$hicolor" "$tree/usr/share/icons/hicolor"
  appstream_clean validate-tree "$tree"

  grep -q "<release version=\"$version\"" "$metainfo" || fail "$metainfo has no release $version"
  local image
  for image in $(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo"); do
    [ -f "$screenshots/$image" ] || fail "screenshot $image is not committed"
  done
  [ -n "${image:-}" ] || fail "$metainfo shows no screenshot"
}

check_man() {
  local version=$1 maze_tool=$2
  shift 2
  local page output
  for page in "$@"; do
    output=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings=w -l -E UTF-8 -Tutf8 "$page" 2>&1 >/dev/null) ||
      fail "man cannot render $page: $output"
    [ -z "$output" ] || fail "$page renders with warnings: $output"
    lexgrog "$page" >/dev/null || fail "$page has no NAME line that whatis can read"
    grep -q "^\.TH .*\"Corridane $version\"" "$page" || fail "$page does not name Corridane $version"
  done

  local maze_page command
  maze_page=$(printf '%s\n' "$@" | grep '/corridane-maze\.6$') || fail "no page for corridane-maze"
  # The usage text lists each command as an indented line that starts with its name.
  for command in $("$maze_tool" 2>&1 | sed -n 's/^  \([a-z][a-z]*\) .*/\1/p'); do
    grep -q "^\.B corridane\\\\-maze $command\$" "$maze_page" || fail "$maze_page has no synopsis of $command"
  done
  [ -n "${command:-}" ] || fail "no command found in the usage text of $maze_tool"
}

check_options() {
  local game=$1 status
  local -a no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  "${no_display[@]}" "$game" --help >"$work/out" 2>"$work/err" || fail "--help exited with $?"
  grep -q '^Usage: corridane' "$work/out" && [ ! -s "$work/err" ] || fail "--help does not print the usage alone"
  "${no_display[@]}" "$game" --version | grep -qx 'corridane [0-9.]*' || fail "--version"
  local arguments
  for arguments in "--bogus" "-x" "level1" "--help --bogus" "--version extra" "a.corridane-pack extra"; do
    status=0
    # shellcheck disable=SC2086 # each case is a list of arguments
    "${no_display[@]}" "$game" $arguments >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 2 ] || fail "corridane $arguments exited with $status, not 2"
    [ ! -s "$work/out" ] || fail "corridane $arguments printed on standard output: $(cat "$work/out")"
    grep -q "^corridane: unknown option '" "$work/err" && grep -q '^Usage: corridane' "$work/err" ||
      fail "corridane $arguments did not print the usage on standard error: $(cat "$work/err")"
  done
}

check_mime() {
  local package=$1 desktop=$2 type
  silent_or_fail xmllint --noout "$package"
  mkdir -p "$work/mime/packages"
  cp "$package" "$work/mime/packages/"
  XDG_DATA_DIRS=$work silent_or_fail update-mime-database "$work/mime"
  type=$(sed -n 's/^[0-9]*:\([^:]*\):\*\.corridane-pack$/\1/p' "$work/mime/globs2")
  [ -n "$type" ] || fail "$package gives no type to *.corridane-pack"
  [[ "$(entry_value "$desktop" MimeType)" == *"$type;"* ]] || fail "$desktop does not open $type"
}

case ${1:-} in
  entry) shift; check_entry "$@" ;;
  metainfo) shift; check_metainfo "$@" ;;
  man) shift; check_man "$@" ;;
  options) shift; check_options "$@" ;;
  mime) shift; check_mime "$@" ;;
  *) fail "usage: $0 entry|metainfo|man|options|mime ..." ;;
esac
