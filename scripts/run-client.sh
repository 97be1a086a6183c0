#!/bin/sh
# Builds the client, prepares a working folder with the generated assets and starts it.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF
cmake --build build -j "$(nproc)"
work=$(pwd)/work
mkdir -p "$work"
cp build/assets/*.dat "$work"/
cd "$work"
if [ -z "$DISPLAY" ]; then
  echo "No display: starting the client under a virtual X server." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ../build/quorvaleClient
fi
exec ../build/quorvaleClient
