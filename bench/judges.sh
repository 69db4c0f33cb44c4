#!/bin/sh
# The two-observer analyses on this machine: reliability and Kappa of two
# 1,000,000-record judges' files (times shuffled, and in time order as valdo
# writes them), PHI with the optimal interval on a study of 1,000,000 records
# over about three hours, each beside the open of the same study; then the
# fast analyses against their literal steps at 20,000 records.
# Usage: bench/judges.sh [RECORDS]   (work files in $VALDO_BENCH_DIR, default
# /tmp/valdo-bench-judges, removed at the end)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${VALDO_BENCH_BUILD:-$ROOT/build-bench}
RECORDS=${1:-1000000}
WORK=${VALDO_BENCH_DIR:-/tmp/valdo-bench-judges}

if [ ! -x "$BUILD/bench/valdo-bench-judges" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVALDO_BUILD_TESTS=OFF -DVALDO_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)" --target valdo-generate valdo-bench-files valdo-bench-judges >/dev/null

mkdir -p "$WORK"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
GEN="$BUILD/bench/valdo-generate"
JUDGES="$BUILD/bench/valdo-bench-judges"
echo "== $(uptime)"
"$GEN" J1.TRN --records "$RECORDS" --shuffled --per-time 4 --seed 1 --observation 30
"$GEN" J2.TRN --records "$RECORDS" --shuffled --per-time 4 --seed 2 --observation 30
"$GEN" J1s.TRN --records "$RECORDS" --sorted --per-time 4 --seed 1 --observation 30
"$GEN" J2s.TRN --records "$RECORDS" --sorted --per-time 4 --seed 2 --observation 30
# 1,000,000 records, 6 per time stamp 7 hundredths apart: 3 h 14 min.
"$GEN" PHI.TRN --records "$RECORDS" --shuffled --per-time 6 --seed 3 --observation 30

for pair in "J1.TRN J2.TRN" "J1s.TRN J2s.TRN"; do
  set -- $pair
  echo
  "$BUILD/bench/valdo-bench-files" "$1"
  "$JUDGES" fiabilidad "$1" "$2" 2
  "$JUDGES" kappa "$1" "$2" 2
done
echo
"$BUILD/bench/valdo-bench-files" PHI.TRN
"$JUDGES" phi PHI.TRN C000:S000 C001:S000
echo
"$JUDGES" literal 20000
