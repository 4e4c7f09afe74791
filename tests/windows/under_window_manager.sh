#!/usr/bin/env bash
# Runs test functions of a window test program on an X server with a real
# window manager (Xvfb and openbox), where frames and window states come from
# the window manager a moment after the program asks: what offscreen runs
# cannot show. Skipped (77) where either is not installed.
# Usage: under_window_manager.sh TEST_PROGRAM FUNCTION...
set -uo pipefail
command -v Xvfb >/dev/null && command -v openbox >/dev/null || { echo "Xvfb or openbox missing"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/natlight-wm-XXXXXX") || exit 1
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The window manager is up once it has announced itself on the root window;
# it takes a moment more to manage new windows.
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
sleep 1

program=$1
shift
QT_QPA_PLATFORM=xcb "$program" "$@"
