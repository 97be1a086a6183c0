#!/bin/sh
# Builds the client twice and runs every test under a virtual X server with Mesa's software
# renderer, then every fuzz harness briefly:
#   plain      gcc, -O2 (the benchmarks and the client program too)
#   sanitizer  clang with AddressSanitizer and UndefinedBehaviorSanitizer: the fuzz configuration
#              (QV_FUZZ), whose libraries serve the tests and the fuzz harnesses alike, so the
#              libraries are compiled once for both; -O1, as the sanitizers advise
# Both keep line tables only (-g1): the full debug information costs more compiling than the
# optimisation, and CI reads no more than file and line from it.
set -e
cd "$(dirname "$0")/.."
jobs=$(nproc)
export LIBGL_ALWAYS_SOFTWARE=1
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Mesa and the X libraries keep a few allocations for the life of the process.
export LSAN_OPTIONS=suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0
started=$(date +%s)
elapsed() { echo "run-tests: $1 after $(( $(date +%s) - started )) s"; }
# After a failed ctest run, the last lines of each failed test's own output once more, at the very
# end of the run, where a reader of a log cut in its middle still finds why the test failed (a
# crash's message comes after the test's passing lines).
failureTails() {
  failed_list=$1/Testing/Temporary/LastTestsFailed.log
  [ -f "$failed_list" ] || return 0
  cut -d: -f2- "$failed_list" | while read -r name; do
    echo "run-tests: how $name ended:"
    awk -v name="$name" '
      index($0, " Test: ") && substr($0, index($0, " Test: ") + 7) == name { inside = 1; n = 0; next }
      inside && $0 == "<end of output>" { for (i = (n > 30 ? n - 30 : 0); i < n; ++i) print "  " kept[i % 30]; exit }
      inside { kept[n % 30] = $0; ++n }' "$1/Testing/Temporary/LastTest.log"
  done
}

for config in plain sanitizer; do
  dir=build-ci-$config
  if [ "$config" = plain ]; then
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
    cmake --build "$dir" -j "$jobs"
  else
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DQV_FUZZ=ON -DQV_BUILD_BENCHMARKS=OFF \
      -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG"
    cmake --build "$dir" -j "$jobs" --target all fuzz_all
  fi
  elapsed "$config build"
  # Under the sanitizers the renderer draws on the test's own thread: the leak check stops every
  # thread of the process at its exit, and the renderer's idle threads have made it crash there.
  # The leak checker's own tracer has still crashed now and then at the exit of a process whose
  # tests had all passed (a fault of the checker, not a finding): when every failed process is
  # one of those, they run once more and that run decides.
  if [ "$config" = sanitizer ]; then
    log=$dir/ctest-output.log
    { if LP_NUM_THREADS=0 xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$dir" --output-on-failure -j "$jobs"
      then status=0; else status=1; fi
      echo "$status" > "$log.status"; } 2>&1 | tee "$log"
    if [ "$(cat "$log.status")" != 0 ]; then
      failed=$(grep -c . "$dir/Testing/Temporary/LastTestsFailed.log" || true)
      crashes=$(grep -c "LeakSanitizer has encountered a fatal error" "$log" || true)
      [ "$failed" -gt 0 ] && [ "$crashes" -eq "$failed" ] || { failureTails "$dir"; exit 1; }
      echo "run-tests: the leak checker crashed in $crashes test process(es); running them once more"
      LP_NUM_THREADS=0 xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$dir" --rerun-failed --output-on-failure ||
        { failureTails "$dir"; exit 1; }
    fi
  else
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$dir" --output-on-failure -j "$jobs" ||
      { failureTails "$dir"; exit 1; }
  fi
  elapsed "$config tests"
done
# The action sync's two threads under ThreadSanitizer: only the store and its sync tests are built.
cmake -S . -B build-ci-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_TSAN=ON -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCHMARKS=OFF
cmake --build build-ci-tsan -j "$jobs" --target test_sync_tsan
ctest --test-dir build-ci-tsan --output-on-failure
elapsed "thread sanitizer"
# Every fuzz harness for a few seconds, one per core, on the sanitizer build's harnesses, so a
# reader that crashes on damaged bytes again shows here.
sh scripts/run-fuzz.sh --build build-ci-sanitizer --no-build --seconds 3 --jobs "$jobs"
elapsed "fuzzing"
