#!/bin/sh
# The sequential analysis on a study of about 1,000,000 events (800,000
# records, one record in four with a second pair) and 40 codes:
# `valdo-informe secuencial` (lag 1, every subject; and --csv) beside
# `valdo-informe codigos` on the same file, then valdo-bench-sequential for
# the parts and the window's Left/Right. Each valdo-informe measurement runs
# $VALDO_BENCH_REPEAT times (default 3); the best counts.
# Usage: bench/sequential.sh [RECORDS]   (work files in $VALDO_BENCH_DIR,
# default /tmp/valdo-bench-sequential, removed at the end)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${VALDO_BENCH_BUILD:-$ROOT/build-bench}
RECORDS=${1:-800000}
WORK=${VALDO_BENCH_DIR:-/tmp/valdo-bench-sequential}
REPEAT=${VALDO_BENCH_REPEAT:-3}

if [ ! -x "$BUILD/bench/valdo-bench-sequential" ] || [ ! -x "$BUILD/valdo-informe" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVALDO_BUILD_TESTS=OFF -DVALDO_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)" --target valdo-generate valdo-measure valdo-bench-sequential valdo-informe >/dev/null

mkdir -p "$WORK"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
MEASURE="$BUILD/bench/valdo-measure"

echo "== $(uptime)"
"$BUILD/bench/valdo-generate" study.TRN --version 2 --records "$RECORDS" --codes 40 --sorted --observation 30
ls -l study.TRN

best() {
  label=$1
  shift
  i=0
  while [ "$i" -lt "$REPEAT" ]; do
    "$MEASURE" "$label" "$@"
    i=$((i + 1))
  done | tee /dev/stderr | awk '{ for (f = 1; f <= NF; f++) if ($(f + 1) == "s") { print $f; break } }' |
    sort -g | head -n 1
}

echo
echo "== wall time, peak memory"
codes=$(best "valdo-informe codigos" sh -c "'$BUILD/valdo-informe' codigos study.TRN > codigos.txt")
sequential=$(best "valdo-informe secuencial" sh -c "'$BUILD/valdo-informe' secuencial study.TRN > secuencial.txt")
csv=$(best "valdo-informe secuencial --csv" sh -c "'$BUILD/valdo-informe' secuencial --csv study.TRN > secuencial.csv")
ls -l codigos.txt secuencial.txt secuencial.csv
echo
awk -v codes="$codes" -v seq="$sequential" -v csv="$csv" 'BEGIN {
  printf "best codigos %.3f s; secuencial %.3f s; secuencial --csv %.3f s\n", codes, seq, csv
  printf "ratio secuencial / codigos: %.2f (report), %.2f (--csv)\n", seq / codes, csv / codes
}'
echo
echo "== parts and the window"
"$BUILD/bench/valdo-bench-sequential" study.TRN
