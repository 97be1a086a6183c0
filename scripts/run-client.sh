#!/bin/sh
# Builds the client, starts the local game server (a generated game and the demo account) and the
# client beside it; when the client ends, however it ends, the server it started stops too.
#
#   scripts/run-client.sh [--build DIR] [--work DIR]
#
# The client is built in build-run/; --build runs the client of a build folder made before
# (cmake -S . -B DIR and a build), in which only the client and its asset files are brought up to
# date. The client's working folder is work/client (its assets, then the game folders a login
# makes) and the server keeps its games and accounts under work/server; --work keeps both in
# another folder. A relative DIR is taken from the folder the command is started in.
set -e
build=""
work=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build|--work)
      if [ $# -lt 2 ] || [ -z "$2" ]; then
        echo "run-client: $1 needs a folder" >&2
        exit 2
      fi
      case "$2" in /*) dir=$2 ;; *) dir=$(pwd)/$2 ;; esac
      if [ "$1" = --build ]; then build=$dir; else work=$dir; fi
      shift 2 ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "run-client: unknown argument $1" >&2; exit 2 ;;
  esac
done
cd "$(dirname "$0")/.."
top=$(pwd)
if [ -z "$build" ]; then
  build=$top/build-run
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCHMARKS=OFF
  cmake --build "$build" -j "$(nproc)"
else
  if [ ! -f "$build/CMakeCache.txt" ]; then
    echo "run-client: $build is no build folder of the client (it has no CMakeCache.txt)" >&2
    exit 2
  fi
  cmake --build "$build" -j "$(nproc)" --target quorvaleClient assets
fi
[ -n "$work" ] || work=$top/work
mkdir -p "$work/client" "$work/server"
cp "$build"/assets/*.dat "$work/client"/

python=/usr/bin/python3
[ -x "$python" ] || python=python3
log=$work/server/server.log
# The server says it listens in its log, so the log is this run's alone: an earlier run's is
# removed before the server starts, and the file the server's shell makes is a new one, which
# no line of that run (nor a server it left running) is in, however late that shell opens it.
rm -f "$log"
# Ctrl-C in the terminal goes to the whole process group; the server ignores it (a shell's
# background job would too) and stays up for a client that still asks whether to submit, until
# the client has ended and the trap below stops it.
(trap '' INT; exec "$python" tools/gameserver.py --state "$work/server" >"$log" 2>&1) &
server=$!
stop_server() {
  [ -n "$server" ] || return 0
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=
}
trap stop_server EXIT
trap 'exit 130' INT TERM

# The server says when it listens; a fresh state first generates its game (a few seconds). Until
# its shell has made the log there is none to read.
tries=0
until grep -q "^gameserver: listening on " "$log" 2>/dev/null; do
  if ! kill -0 "$server" 2>/dev/null; then
    echo "The local game server did not start:" >&2
    [ ! -f "$log" ] || cat "$log" >&2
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
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build/quorvaleClient" || status=$?
else
  "$build/quorvaleClient" || status=$?
fi
# 3 is the client's windowFailedExitCode (app/mainLoop.h); it has said why on stderr.
if [ "$status" -eq 3 ]; then
  stop_server
  echo "The client could not open its window (the reason is above); the local game server is stopped." >&2
fi
exit "$status"
