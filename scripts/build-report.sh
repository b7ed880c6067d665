#!/usr/bin/env bash
# What the last build of a build folder cost, from its .ninja_log: the 15 slowest steps, the
# compile time of src/, tests/, bench/ and fuzz/, the links, and the folder's size. Run it after a
# clean build, before and after a change that may make the build slower.
#   scripts/build-report.sh [build-folder]
set -euo pipefail
build=${1:-build}
log="$build/.ninja_log"
if [ ! -f "$log" ]; then
  echo "没有找到 $log：请先构建。" >&2
  exit 1
fi
python3 - "$log" <<'PY'
import sys

# One line a step: start and end in ms, mtime, output, command hash. A step built again appears
# again; its last line is what the folder holds now.
steps = {}
with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
    for line in log:
        if line.startswith("#"):
            continue
        fields = line.rstrip("\n").split("\t")
        if len(fields) < 5:
            continue
        start, end, output = int(fields[0]), int(fields[1]), fields[3]
        steps[output] = (end - start) / 1000.0

def kind(output):
    if output.endswith((".o", ".obj")):
        for folder in ("src/", "tests/", "bench/", "fuzz/", "scripts/"):
            if output.startswith(folder):
                return folder.rstrip("/")
        return "other compiles"
    if output.endswith((".gch", ".pch")):
        return "precompiled headers"
    if output.endswith(".a"):
        return "static libraries"
    if "/" not in output or output.startswith(("program/", "tests/", "bench/", "fuzz/", "scripts/", "src/")):
        if "." not in output.rsplit("/", 1)[-1]:
            return "links"
    return "other"

totals, counts = {}, {}
for output, seconds in steps.items():
    k = kind(output)
    totals[k] = totals.get(k, 0.0) + seconds
    counts[k] = counts.get(k, 0) + 1

print("最慢的 15 步（秒）:")
for output, seconds in sorted(steps.items(), key=lambda s: -s[1])[:15]:
    print(f"  {seconds:8.1f}  {output}")
print("按类别合计（秒，步数）:")
for k in ("src", "tests", "bench", "fuzz", "scripts", "precompiled headers", "static libraries", "links",
          "other compiles", "other"):
    if k in totals:
        print(f"  {k:20s} {totals[k]:9.1f}  {counts[k]:5d}")
print(f"  {'all':20s} {sum(totals.values()):9.1f}  {len(steps):5d}")
PY
echo "构建文件夹大小: $(du -sh "$build" | cut -f1)"
