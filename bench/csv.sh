#!/bin/sh
# The transcription as a CSV table of a 1,000,000-record study through
# valdo-informe (`transcripcion --csv`), beside the codes list of the same
# study (`codigos`, which reads the whole study and writes almost nothing):
# prints the ratio of the best CSV time to the best list time (the target is
# at most 1.5). Each measurement runs $VALDO_BENCH_REPEAT times (default 3).
# Usage: bench/csv.sh [RECORDS]   (work files in $VALDO_BENCH_DIR, default
# /tmp/valdo-bench-csv, removed at the end; $VALDO_BENCH_BUILD names the
# build directory, default build-bench in Release)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${VALDO_BENCH_BUILD:-$ROOT/build-bench}
RECORDS=${1:-1000000}
WORK=${VALDO_BENCH_DIR:-/tmp/valdo-bench-csv}
REPEAT=${VALDO_BENCH_REPEAT:-3}

if [ ! -x "$BUILD/bench/valdo-generate" ] || [ ! -x "$BUILD/valdo-informe" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVALDO_BUILD_TESTS=OFF -DVALDO_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)" --target valdo-generate valdo-measure valdo-informe >/dev/null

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
list=$(best "valdo-informe codigos" sh -c "'$BUILD/valdo-informe' codigos study.TRN > codigos.txt")
csv=$(best "valdo-informe transcripcion --csv" sh -c "'$BUILD/valdo-informe' transcripcion --csv study.TRN > transcripcion.csv")
ls -l codigos.txt transcripcion.csv
echo "rows (header included): $(wc -l < transcripcion.csv)"
echo
awk -v list="$list" -v csv="$csv" 'BEGIN {
  printf "best codigos %.3f s; transcripcion --csv %.3f s\n", list, csv
  printf "ratio csv / codigos: %.2f (target at most 1.50)\n", csv / list
}'
