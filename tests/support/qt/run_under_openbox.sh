#!/usr/bin/env bash
# Runs a test program under the openbox window manager on the X display that xvfb-run made: the
# frames, the late frame extents and the placing rules of a real desktop, which the offscreen
# platform does not have. Usage: xvfb-run -a run_under_openbox.sh PROGRAM [ARGS...]
set -u
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
sleep 1  # openbox takes the screen before the first window maps
if ! kill -0 "$manager" 2>/dev/null; then
  echo "openbox did not start" >&2
  exit 1
fi
export QF_WINDOW_MANAGER=openbox
"$@"
status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit $status
