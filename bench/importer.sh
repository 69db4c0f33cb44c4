#!/bin/sh
# valdo-importar on a table of 1,000,000 events (the columns of
# valdo-informe transcripcion --csv), beside valdo-informe codigos on the
# study it writes; prints the ratio of the best import time to the best
# report time. Each measurement runs $VALDO_BENCH_REPEAT times (default 3).
# Usage: bench/importer.sh [EVENTS]   (work files in $VALDO_BENCH_DIR,
# default /tmp/valdo-bench-importer, removed at the end)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${VALDO_BENCH_BUILD:-$ROOT/build-bench}
EVENTS=${1:-1000000}
WORK=${VALDO_BENCH_DIR:-/tmp/valdo-bench-importer}
REPEAT=${VALDO_BENCH_REPEAT:-3}

if [ ! -x "$BUILD/bench/valdo-generate-events" ] || [ ! -x "$BUILD/valdo-importar" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVALDO_BUILD_TESTS=OFF -DVALDO_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)" --target valdo-generate-events valdo-measure valdo-importar valdo-informe >/dev/null

mkdir -p "$WORK"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
MEASURE="$BUILD/bench/valdo-measure"

echo "== $(uptime)"
"$BUILD/bench/valdo-generate-events" events.csv --events "$EVENTS"
ls -l events.csv

# The best of $REPEAT runs; every run's line goes to standard error (through
# a file: `tee /dev/stderr` would truncate a log that stderr points to).
best() {
  label=$1
  shift
  : > runs.txt
  i=0
  while [ "$i" -lt "$REPEAT" ]; do
    "$MEASURE" "$label" "$@" >> runs.txt
    i=$((i + 1))
  done
  cat runs.txt >&2
  awk '{ for (f = 1; f <= NF; f++) if ($(f + 1) == "s") { print $f; break } }' runs.txt | sort -g | head -n 1
}

echo
echo "== wall time, peak memory"
import=$(best "valdo-importar" sh -c "'$BUILD/valdo-importar' --reemplazar events.csv -o study.TRN 2>/dev/null")
ls -l study.TRN
codes=$(best "valdo-informe codigos" sh -c "'$BUILD/valdo-informe' codigos study.TRN > codes.txt")
echo
awk -v import="$import" -v codes="$codes" 'BEGIN {
  printf "best import %.3f s; valdo-informe codigos %.3f s\n", import, codes
  printf "ratio import / codigos: %.2f\n", import / codes
}'
