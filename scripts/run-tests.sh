#!/bin/sh
# Builds the client twice (plain, and with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test program under a virtual X server with Mesa's software renderer; then runs
# every fuzz harness briefly.
set -e
cd "$(dirname "$0")/.."
jobs=$(nproc)
export LIBGL_ALWAYS_SOFTWARE=1
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Mesa and the X libraries keep a few allocations for the life of the process.
export LSAN_OPTIONS=suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0
for config in plain asan; do
  dir=build-ci-$config
  if [ "$config" = asan ]; then flags="-DQV_SANITIZE=ON"; else flags=""; fi
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo $flags
  cmake --build "$dir" -j "$jobs"
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done
# The action sync's two threads under ThreadSanitizer: only the store and its sync tests are built.
cmake -S . -B build-ci-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_TSAN=ON -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCHMARKS=OFF
cmake --build build-ci-tsan -j "$jobs" --target test_sync_tsan
ctest --test-dir build-ci-tsan --output-on-failure
# Every fuzz harness for a few seconds (its own clang build of the libraries and harnesses), so a
# reader that crashes on damaged bytes again shows here.
sh scripts/run-fuzz.sh --build build-ci-fuzz --seconds 3 --jobs 2
