#!/bin/sh
# Measures the statistics figures on this machine:
#   - the counting pass, a key of the frequency window, CodeStatistics and the
#     spreadsheet text on a study of 1,000,000 records, 40 codes, 25 subjects
#     and 5 groups (valdo-bench-statistics);
#   - valdo-informe codigos (mostly reading the file) beside each statistics
#     report of valdo-informe on the same file;
#   - the same counting against its literal steps at 20,000 records.
# Usage: bench/statistics.sh [RECORDS]   (work files in $VALDO_BENCH_DIR,
# default /tmp/valdo-bench-statistics, removed at the end)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${VALDO_BENCH_BUILD:-$ROOT/build-bench}
RECORDS=${1:-1000000}
WORK=${VALDO_BENCH_DIR:-/tmp/valdo-bench-statistics}

if [ ! -x "$BUILD/bench/valdo-bench-statistics" ] || [ ! -x "$BUILD/valdo-informe" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVALDO_BUILD_TESTS=OFF -DVALDO_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)" --target valdo-generate valdo-measure valdo-bench-statistics valdo-informe >/dev/null

mkdir -p "$WORK"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
GEN="$BUILD/bench/valdo-generate"
MEASURE="$BUILD/bench/valdo-measure"
INFORME="$BUILD/valdo-informe"

echo "== $(uptime)"
"$GEN" big.TRN --records "$RECORDS" --codes 40 --subjects 25 --groups 5
"$GEN" other.TRN --records "$RECORDS" --codes 40 --subjects 25 --groups 5 --seed 2
"$GEN" small.TRN --records 20000 --codes 40 --subjects 25 --groups 5

echo
"$BUILD/bench/valdo-bench-statistics" big.TRN

echo
echo "== valdo-informe on the same file (wall time)"
for i in 1 2 3; do
  "$MEASURE" "codigos" sh -c "'$INFORME' codigos big.TRN >/dev/null"
  "$MEASURE" "frecuencias" sh -c "'$INFORME' frecuencias --sujeto '*G00' big.TRN >/dev/null"
  "$MEASURE" "estadistica" sh -c "'$INFORME' estadistica big.TRN >/dev/null"
  "$MEASURE" "hoja-calculo" sh -c "'$INFORME' hoja-calculo big.TRN >/dev/null"
  "$MEASURE" "student-independientes (two files)" sh -c "'$INFORME' student-independientes --codigo C000 --codigo C000 big.TRN other.TRN >/dev/null"
  "$MEASURE" "student-dependientes (two files)" sh -c "'$INFORME' student-dependientes --codigo C000 --codigo C000 big.TRN other.TRN >/dev/null"
done

echo
"$BUILD/bench/valdo-bench-statistics" small.TRN --literal
