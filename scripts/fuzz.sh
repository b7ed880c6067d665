#!/bin/bash
# make fuzz: builds the fuzz targets with clang and runs each for the given seconds.
#   scripts/fuzz.sh <build folder> <seconds> <jobs> [target ...]
# Without targets every fuzz/targets/*.cpp runs. Each run starts from fuzz/corpus/<target> (copied,
# so new inputs stay out of git) with the target's dictionary; an input over 64 KiB is not tried and
# one taking more than a second is a finding. At the end every target's executions per second and
# coverage are listed; the exit status is that of the first target with a finding.
set -u
build="$1"; seconds="$2"; jobs="$3"; shift 3
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DQF_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo || exit 1
fi
cmake --build "$build" -j "$jobs" --target qf_fuzz_targets || exit 1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/fuzz/targets/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

status=0
summary=()
for target in "${targets[@]}"; do
  work="$build/fuzz-work/$target"
  findings="$build/findings/$target"
  mkdir -p "$work/corpus" "$findings"
  cp -n "$root/fuzz/corpus/$target/"* "$work/corpus/" 2>/dev/null
  dict=()
  [ -f "$root/fuzz/dict/$target.dict" ] && dict=(-dict="$root/fuzz/dict/$target.dict")
  echo "== $target: $seconds s"
  "$build/fuzz/fuzz_$target" "$work/corpus" "${dict[@]}" -max_total_time="$seconds" -max_len=65536 \
      -timeout=1 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/" \
      >"$work/log" 2>&1
  result=$?
  execs=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$work/log" | grep -o '[0-9]*$')
  features=$(grep -oE '(ft|features): *[0-9]+' "$work/log" | tail -1 | grep -oE '[0-9]+$')
  if [ $result -ne 0 ]; then
    summary+=("$target: FINDING (see $work/log and $findings)")
    [ $status -eq 0 ] && status=$result
    tail -40 "$work/log"
  else
    summary+=("$target: ${execs:-?} exec/s, ${features:-?} features, no finding")
  fi
done
echo
printf '%s\n' "${summary[@]}"
exit $status
