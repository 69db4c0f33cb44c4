#!/bin/sh
# The transcription sheet of a 1,000,000-record study through valdo-informe,
# beside opening the same study (the reader alone, valdo-bench-files) and
# `cp` of the file; prints the ratio of the best report time to the best
# open time. Each measurement runs $VALDO_BENCH_REPEAT times (default 3).
# Usage: bench/informe.sh [RECORDS]   (work files in $VALDO_BENCH_DIR,
# default /tmp/valdo-bench-informe, removed at the end)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${VALDO_BENCH_BUILD:-$ROOT/build-bench}
RECORDS=${1:-1000000}
WORK=${VALDO_BENCH_DIR:-/tmp/valdo-bench-informe}
REPEAT=${VALDO_BENCH_REPEAT:-3}

if [ ! -x "$BUILD/bench/valdo-bench-files" ] || [ ! -x "$BUILD/valdo-informe" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVALDO_BUILD_TESTS=OFF -DVALDO_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)" --target valdo-generate valdo-measure valdo-bench-files valdo-informe >/dev/null

mkdir -p "$WORK"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
MEASURE="$BUILD/bench/valdo-measure"

echo "== $(uptime)"
"$BUILD/bench/valdo-generate" study.TRN --version 2 --records "$RECORDS" --sorted --observation 30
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
best "cp of the study" cp study.TRN copy.TRN >/dev/null
open=$(best "open (valdo-bench-files)" sh -c "'$BUILD/bench/valdo-bench-files' study.TRN >/dev/null")
sheet=$(best "valdo-informe transcripcion (UTF-8)" sh -c "'$BUILD/valdo-informe' transcripcion study.TRN > sheet.txt")
raw=$(best "valdo-informe transcripcion --cp437" sh -c "'$BUILD/valdo-informe' transcripcion --cp437 study.TRN > sheet.prn")
ls -l sheet.txt sheet.prn
echo
awk -v open="$open" -v sheet="$sheet" -v raw="$raw" 'BEGIN {
  printf "best open %.3f s; transcription sheet %.3f s (UTF-8), %.3f s (--cp437)\n", open, sheet, raw
  printf "ratio sheet / open: %.2f (UTF-8), %.2f (--cp437)\n", sheet / open, raw / open
}'
