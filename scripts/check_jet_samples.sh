#!/usr/bin/env bash
# Reads the Jet files of the tests' writer (the WCOST samples of the program folder, or the files
# named) with mdb-reader, an independent Jet reader from npm, and prints their tables and records:
# a check by hand that the writer's pages follow the format beyond what libmdb accepts. Not run in
# CI. mdb-reader decodes Jet 3 texts as code page 1252 whatever the header says, so the Chinese
# texts of the Jet 3 samples print garbled there; the converter reads them by the header (936).
# Usage: scripts/check_jet_samples.sh [file...]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  files=("$here/build/program/示例文件夹/示例WCOST.lx" "$here/build/program/示例文件夹/示例单价.dj"
         "$here/build/program/示例文件夹/示例费率.fl")
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm install --silent --no-audit --no-fund mdb-reader@3 >/dev/null)
cat > "$work/check.mjs" <<'JS'
import { readFileSync } from "node:fs";
import MDBReader from "mdb-reader";
for (const file of process.argv.slice(2)) {
  const reader = new MDBReader(readFileSync(file));
  console.log(`${file}:`);
  for (const name of reader.getTableNames()) {
    const table = reader.getTable(name);
    console.log(`  ${name}: ${table.rowCount} records, columns ${table.getColumnNames().join(", ")}`);
    for (const row of table.getData().slice(0, 3)) console.log(`    ${JSON.stringify(row)}`);
  }
}
JS
(cd "$work" && node check.mjs "${files[@]}")
