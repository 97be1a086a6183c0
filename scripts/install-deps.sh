#!/bin/sh
# Installs what building, running and testing the client needs on Debian 12.
set -e
packages="build-essential cmake pkg-config python3 libsdl2-dev libfreetype-dev zlib1g-dev \
libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri libpng-dev libgtest-dev libgmock-dev libbenchmark-dev \
xvfb xauth fonts-dejavu-core fonts-dejavu-extra clang-14 libclang-rt-14-dev"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
missing=""
for p in $packages; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends $missing
fi
