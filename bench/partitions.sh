#!/bin/sh
# Partition statistics on a large study: one subject change in the window
# (valdo-bench-partitions, beside the literal loops on 20,000 records), and
# valdo-informe estadistica-particiones beside valdo-informe codigos on the
# same study of RECORDS records and 2,000 partitions.
# Every measurement runs $VALDO_BENCH_REPEAT times (default 3): on a shared
# machine the best of them is the figure to compare.
# Usage: bench/partitions.sh [RECORDS]   (work files go to $VALDO_BENCH_DIR,
# default /tmp/valdo-bench-partitions, and are removed at the end)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${VALDO_BENCH_BUILD:-$ROOT/build-bench}
RECORDS=${1:-100000}
WORK=${VALDO_BENCH_DIR:-/tmp/valdo-bench-partitions}
REPEAT=${VALDO_BENCH_REPEAT:-3}

repeat() {
  i=0
  while [ "$i" -lt "$REPEAT" ]; do
    "$@"
    i=$((i + 1))
  done
}

if [ ! -x "$BUILD/bench/valdo-bench-partitions" ] || [ ! -x "$BUILD/valdo-informe" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVALDO_BUILD_TESTS=OFF -DVALDO_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)" --target valdo-generate valdo-measure valdo-bench-partitions valdo-informe >/dev/null

mkdir -p "$WORK"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
MEASURE="$BUILD/bench/valdo-measure"

echo "== $(uptime)"
echo "== in process: $RECORDS records, 2000 partitions"
"$BUILD/bench/valdo-bench-partitions" "$RECORDS" 2000 20000

echo
echo "== valdo-informe on a $RECORDS-record study and 2000 partitions of one to three letters"
"$BUILD/bench/valdo-generate" study.TRN --version 2 --records "$RECORDS" --sorted --observation 30
awk 'BEGIN {
  srand(7)
  printf "#{VALDOMERICUS ver. 2.0.}#\r\n#{Fichero de particiones}#\r\n"
  for (i = 0; i < 2000; i++) {
    n = 1 + int(rand() * 3); t = ""
    for (j = 0; j < n; j++) t = t sprintf("%c", 97 + int(rand() * 26))
    printf "%s\r\nL%d\r\n", t, i % 40
  }
}' > study.PRT
repeat "$MEASURE" "valdo-informe codigos" sh -c "'$BUILD/valdo-informe' codigos study.TRN >/dev/null"
repeat "$MEASURE" "valdo-informe estadistica-particiones" \
  sh -c "'$BUILD/valdo-informe' estadistica-particiones study.TRN study.PRT >/dev/null"
