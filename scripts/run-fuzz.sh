#!/bin/sh
# Builds the fuzz configuration (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs every harness of fuzz/ (or the ones named), a few at a time, each for a given time or
# number of executions. Prints per harness the executions done and the crashes found; exits 1 when
# any harness found one. Reproducing a find: build-fuzz/fuzz/fuzz_NAME build-fuzz/fuzz-crashes/NAME/FILE
#
#   scripts/run-fuzz.sh [--seconds N | --runs N] [--jobs J] [--build DIR] [--no-build] [NAME...]
#
# Defaults: 60 seconds per harness, 2 at a time, build folder build-fuzz. The corpus each harness
# grows is kept in DIR/fuzz-corpus/NAME, so a later run starts where the last one stopped; the
# seeds (DIR/fuzz-seeds/NAME) are made at build time.
set -e
cd "$(dirname "$0")/.."

# One harness (the script calls itself so that xargs can keep J of them running): a fresh crash
# folder, the corpus grown from the seeds. -malloc_limit_mb: no reader of these files has a reason
# to ask for 64 MB at once. -timeout: one input taking 10 s is a hang.
if [ "$1" = "--run-one" ]; then
  name=$2 build=$3
  shift 3
  crashes="$build/fuzz-crashes/$name"
  corpus="$build/fuzz-corpus/$name"
  rm -rf "$crashes"
  mkdir -p "$crashes" "$corpus"
  seeds="$build/fuzz-seeds/$name"
  [ -d "$seeds" ] || seeds=""
  # shellcheck disable=SC2086
  "$build/fuzz/fuzz_$name" "$@" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=64 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$corpus" $seeds >"$build/fuzz-logs/$name.log" 2>&1 && rc=0 || rc=$?
  echo "$rc" >"$build/fuzz-logs/$name.rc"
  exit 0
fi

seconds=60
runs=""
jobs=2
build=build-fuzz
do_build=1
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; runs=""; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --no-build) do_build=""; shift ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "run-fuzz: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
case "$build" in /*) ;; *) build="$(pwd)/$build" ;; esac

if [ -n "$do_build" ]; then
  mkdir -p "$build"
  # Only the libraries, the harnesses and their seeds: no tests, benchmarks or client program.
  if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
           -DCMAKE_CXX_COMPILER=clang++-14 -DQV_FUZZ=ON -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCHMARKS=OFF &&
         cmake --build "$build" -j "$(nproc)" --target fuzz_all; } >"$build/fuzz-build.log" 2>&1; then
    tail -n 40 "$build/fuzz-build.log" >&2
    echo "run-fuzz: the fuzz build failed (log: $build/fuzz-build.log)" >&2
    exit 2
  fi
fi

if [ $# -gt 0 ]; then
  names="$*"
else
  names=$(cd "$build/fuzz" && ls fuzz_* | sed -n 's/^fuzz_//p' | grep -v '^seed_writer$')
fi
for name in $names; do
  if [ ! -x "$build/fuzz/fuzz_$name" ]; then
    echo "run-fuzz: no harness fuzz_$name" >&2
    exit 2
  fi
done

mkdir -p "$build/fuzz-logs"
# A smaller quarantine than the default 256 MB still holds everything one input frees, and keeps
# the harnesses that open many files from spending their time on fresh pages.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ -n "$runs" ]; then
  # A bound in time as well, so a slowed machine cannot keep a run going for ever.
  limit="-runs=$runs -max_total_time=14400"
else
  limit="-max_total_time=$seconds"
fi
# shellcheck disable=SC2086
printf '%s\n' $names | xargs -P "$jobs" -I NAME sh "$0" --run-one NAME "$build" $limit

failed=0
printf '%-20s %14s %8s  %s\n' harness executions crashes result
for name in $names; do
  log="$build/fuzz-logs/$name.log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  found=$(find "$build/fuzz-crashes/$name" -type f | wc -l)
  rc=$(cat "$build/fuzz-logs/$name.rc")
  if [ "$rc" -eq 0 ] && [ "$found" -eq 0 ]; then
    result=ok
  else
    result="FOUND (exit $rc; see $log)"
    failed=1
  fi
  printf '%-20s %14s %8s  %s\n' "$name" "${execs:-?}" "$found" "$result"
done
exit $failed
