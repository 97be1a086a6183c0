#!/bin/sh
# Builds the client, starts the local game server (a generated game and the demo account) and the
# client beside it; when the client is closed the server it started stops too.
#
# The client's working folder is work/client (its assets, then the game folders a login makes);
# the server keeps its games and accounts under work/server.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCHMARKS=OFF
cmake --build build-run -j "$(nproc)"
top=$(pwd)
work=$top/work
mkdir -p "$work/client" "$work/server"
cp build-run/assets/*.dat "$work/client"/

python=/usr/bin/python3
[ -x "$python" ] || python=python3
log=$work/server/server.log
"$python" tools/gameserver.py --state "$work/server" >"$log" 2>&1 &
server=$!
stop_server() {
  [ -n "$server" ] || return 0
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=
}
trap stop_server EXIT
trap 'exit 130' INT TERM

# The server says when it listens; a fresh state first generates its game (a few seconds).
tries=0
until grep -q "listening on" "$log" 2>/dev/null; do
  if ! kill -0 "$server" 2>/dev/null; then
    echo "The local game server did not start:" >&2
    cat "$log" >&2
    exit 1
  fi
  tries=$((tries + 1))
  if [ "$tries" -gt 600 ]; then
    echo "The local game server did not start within a minute." >&2
    exit 1
  fi
  sleep 0.1
done
echo "Local game server running (log: $log)."
echo "Log in with the user name \"manager\" and the password \"manager1\", or sign up for a new account."

cd "$work/client"
status=0
if [ -z "$DISPLAY" ]; then
  echo "No display: starting the client under a virtual X server." >&2
  xvfb-run -a -s "-screen 0 1280x1024x24" "$top/build-run/quorvaleClient" || status=$?
else
  "$top/build-run/quorvaleClient" || status=$?
fi
# 3 is the client's windowFailedExitCode (app/mainLoop.h); it has said why on stderr.
if [ "$status" -eq 3 ]; then
  stop_server
  echo "The client could not open its window (the reason is above); the local game server is stopped." >&2
fi
exit "$status"
