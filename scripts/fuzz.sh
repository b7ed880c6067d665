#!/bin/bash
# make fuzz: builds the fuzz targets with clang and runs each for the given seconds.
#   scripts/fuzz.sh <build folder> <seconds> <jobs> [target ...]
# Without targets every fuzz/targets/*.cpp runs, <jobs> of them at a time. Each run starts from
# fuzz/corpus/<target> (copied, so new inputs stay out of git) with the target's dictionary; an
# input over 384 KiB (a project of a few thousand rows) is not tried and one taking more than a second (FUZZ_TIMEOUT seconds, when set:
# the Jet target spends most of an input inside libmdb, which the sanitizers slow down) is a finding. At the end every
# target's executions per second and coverage are listed; the exit status is 1 when any target had
# a finding (its input is under <build folder>/findings/<target>/). A timeout that its input does
# not repeat when run again alone (a busy machine) is dropped and the target runs on.
set -u
build="$1"; seconds="$2"; jobs="$3"; shift 3
timeout_s="${FUZZ_TIMEOUT:-1}"
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DQF_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo || exit 1
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  cmake --build "$build" -j "$jobs" --target qf_fuzz_targets || exit 1
  for source in "$root"/fuzz/targets/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
else
  # Only the programs named: those of the smaller programs build without qfroad's libraries.
  cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}" || exit 1
fi

# How long, in milliseconds, one input took when run again on its own. It runs twice and the second
# run counts: the first also makes the process's copy of the program folder.
rerun_ms() {
  "$build/fuzz/fuzz_$1" "$2" "$2" 2>&1 | grep -ao 'in [0-9]* ms' | tail -1 | grep -o '[0-9]*'
}

run_target() {
  local target="$1"
  local work="$build/fuzz-work/$target"
  local findings="$build/findings/$target"
  mkdir -p "$work/corpus" "$findings"
  cp -n "$root/fuzz/corpus/$target/"* "$work/corpus/" 2>/dev/null
  local dict=()
  [ -f "$root/fuzz/dict/$target.dict" ] && dict=(-dict="$root/fuzz/dict/$target.dict")
  # A target that keeps one qfroad for all its inputs holds memory from one input to the next:
  # libFuzzer's leak check after an input would take that for a leak and run the input again with a
  # whole-heap scan, a thousand times before it gives up. LeakSanitizer's check at the end stays.
  local leaks=()
  grep -q 'SessionForInput' "$root/fuzz/targets/$target.cpp" && leaks=(-detect_leaks=0)
  local started=$SECONDS left=$seconds result=0 spikes=0
  : >"$work/log"
  while [ "$left" -gt 0 ]; do
    "$build/fuzz/fuzz_$target" "$work/corpus" "${dict[@]}" "${leaks[@]}" -max_total_time="$left" -max_len=393216 \
        -timeout="$timeout_s" -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/" \
        >>"$work/log" 2>&1
    result=$?
    [ $result -eq 0 ] && break
    # A timeout that the input does not repeat on its own was the machine's load, not the reader:
    # the input is dropped and the run goes on for the time left.
    local timeout_input
    timeout_input=$(ls -t "$findings"/timeout-* 2>/dev/null | head -1)
    [ -n "$timeout_input" ] || break
    local ms
    ms=$(rerun_ms "$target" "$timeout_input")
    if [ -z "$ms" ] || [ "$ms" -ge $((timeout_s * 1000)) ]; then break; fi
    echo "(a timeout that took $ms ms when run again alone: load, not a finding)" >>"$work/log"
    rm -f "$timeout_input"
    spikes=$((spikes + 1))
    result=0
    left=$((seconds - (SECONDS - started)))
  done
  local execs features
  execs=$(grep -ao 'stat::average_exec_per_sec: *[0-9]*' "$work/log" | tail -1 | grep -o '[0-9]*$')
  features=$(grep -aoE 'ft: *[0-9]+' "$work/log" | tail -1 | grep -oE '[0-9]+$')
  if [ $result -ne 0 ]; then
    echo "$target: FINDING, see $work/log and $findings" >"$work/summary"
  else
    echo "$target: ${execs:-?} exec/s, ${features:-?} features, no finding (load timeouts dropped: $spikes)" >"$work/summary"
  fi
  cat "$work/summary"
}

echo "Fuzzing ${#targets[@]} targets for $seconds s each, $jobs at a time"
running=0
for target in "${targets[@]}"; do
  run_target "$target" &
  running=$((running + 1))
  if [ $running -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

echo
status=0
for target in "${targets[@]}"; do
  line=$(cat "$build/fuzz-work/$target/summary" 2>/dev/null || echo "$target: did not run")
  echo "$line"
  case "$line" in *FINDING*|*"did not run"*) status=1;; esac
done
exit $status
