#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds (default 60):
#   fuzz/run_all.sh [SECONDS] [TARGET...]
# Builds build-fuzz/ with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# first. Each target starts from its seeds in fuzz/corpus/<target>/ (and the
# kept failing inputs of tests/regressions/<target>/) and grows
# its working corpus in build-fuzz/corpus/<target>/; an input that fails
# lands in build-fuzz/artifacts/<target>/. Inputs are at most 16 KB (longer
# seeds are cut to that).
#   FUZZ_JOBS=n     runs n targets at once (default 1)
#   FUZZ_BUILD=dir  another build folder, for a second run beside a first
#   FUZZ_TIMEOUT=s  the longest one input may run (default 10 s): a loop
#                   without end is kept as a failing input
#   FUZZ_RSS_MB=mb  the most memory a target may hold, and the largest
#                   single allocation (default 2048 MB): a loop that grows
#                   without end is kept too
set -u
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${FUZZ_JOBS:-1}
timeout=${FUZZ_TIMEOUT:-10}
rss_mb=${FUZZ_RSS_MB:-2048}
build=${FUZZ_BUILD:-build-fuzz}
# Absolute: the whole-run targets work in a folder of their own.
case $build in /*) ;; *) build=$PWD/$build ;; esac

run_one() {
  local target=$1
  local corpus=$build/corpus/$target artifacts=$build/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null
  # The inputs that once failed are seeds too: the fuzzer starts near them.
  cp -n tests/regressions/"$target"/* "$corpus"/ 2>/dev/null
  # The Touchstone collection of the tests seeds the Touchstone reader too.
  if [ "$target" = touchstone ]; then cp -n tests/fixtures/touchstone/*.s2p "$corpus"/ 2>/dev/null; fi
  # A target's answers to compare exactly, where it has a list of them.
  local dict=()
  if [ -f fuzz/"$target".dict ]; then dict=(-dict=fuzz/"$target".dict); fi
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/fuzz_$target" "$corpus" "${dict[@]}" -max_total_time="$seconds" -timeout="$timeout" \
    -rss_limit_mb="$rss_mb" -malloc_limit_mb="$rss_mb" -max_len=16384 -artifact_prefix="$artifacts/" -print_final_stats=1 \
    >"$build/fuzz-$target.log" 2>&1
  local status=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$target.log" | grep -o '[0-9]*$')
  if [ $status -eq 0 ]; then
    echo "$target: clean, ${runs:-?} executions in ${seconds} s"
  else
    echo "$target: FAILED (status $status), see $build/fuzz-$target.log and $artifacts/"
  fi
  return $status
}

main() {
  if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DHALCYON_FUZZ=ON -DHALCYON_SANITIZE=ON >/dev/null || return 1
  fi
  cmake --build "$build" -j 4 >/dev/null || return 1

  local targets=("$@")
  if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
  fi
  local failed=0 pids=()
  for target in "${targets[@]}"; do
    run_one "$target" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$jobs" ]; then
      wait "${pids[0]}" || failed=1
      pids=("${pids[@]:1}")
    fi
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  return $failed
}

# Everything runs from main, so the script is read whole before it starts.
main "$@"
exit
