#!/usr/bin/env bash
# Runs a command on the current X display with openbox managing its windows, so that what depends on a
# real window manager (where dialogs open, which window they belong to) is tried as players see it.
# Usage: under_openbox.sh COMMAND [ARGUMENT...]   (inside xvfb-run or another X server)
set -euo pipefail

openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null; wait "$manager" 2>/dev/null || true' EXIT

# openbox announces itself on the root window once it manages windows; give it up to 10 s to start.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$manager" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not take the display" >&2; exit 1; }

"$@"
