#!/bin/sh
# Measures, on this machine, the figures the file formats promise:
#   - cnv1to2 on a version-1 study of 1,000,000 records (30-character
#     observations, shuffled times) beside the text pipeline a user would
#     write instead (awk reformatting, then a stable sort on the time with
#     equal times reversed), whose output is checked to be the same records;
#   - opening and saving a 1,000,000-record .TRN, times sorted and shuffled,
#     beside `cp` of the same file.
# Every measurement runs $VALDO_BENCH_REPEAT times (default 3): on a shared
# machine the best of them is the figure to compare.
# Usage: bench/run.sh [RECORDS]   (work files go to $VALDO_BENCH_DIR, default
# /tmp/valdo-bench, and are removed at the end)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${VALDO_BENCH_BUILD:-$ROOT/build-bench}
RECORDS=${1:-1000000}
WORK=${VALDO_BENCH_DIR:-/tmp/valdo-bench}
REPEAT=${VALDO_BENCH_REPEAT:-3}

repeat() {
  i=0
  while [ "$i" -lt "$REPEAT" ]; do
    "$@"
    i=$((i + 1))
  done
}

if [ ! -x "$BUILD/bench/valdo-bench-files" ] || [ ! -x "$BUILD/cnv1to2" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVALDO_BUILD_TESTS=OFF -DVALDO_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)" --target valdo-generate valdo-measure valdo-bench-files cnv1to2 >/dev/null

mkdir -p "$WORK"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
GEN="$BUILD/bench/valdo-generate"
MEASURE="$BUILD/bench/valdo-measure"

echo "== $(uptime)"
echo "== generating $RECORDS-record studies in $WORK"
"$GEN" v1.TRN --version 1 --records "$RECORDS" --shuffled --observation 30
"$GEN" sorted.TRN --version 2 --records "$RECORDS" --sorted --observation 30
"$GEN" shuffled.TRN --version 2 --records "$RECORDS" --shuffled --observation 30
ls -l v1.TRN sorted.TRN shuffled.TRN

echo
echo "== version 1 to version 2 (wall time, peak memory of the largest process)"
repeat "$MEASURE" "cp of the version-1 file" cp v1.TRN copy.TRN
repeat "$MEASURE" "cnv1to2" sh -c "'$BUILD/cnv1to2' v1.TRN converted.TRN >/dev/null"
# The record section only, reformatted and sorted: records with equal times
# reversed (tac, then a stable sort on characters 1-8).
repeat "$MEASURE" "awk | tac | sort -s (records only)" sh -c \
  "awk '/^#\\{Fin Lista\\}#\\r?\$/ { s++; next }
        s == 2 { print substr(\$0, 1, 12) \"        \" substr(\$0, 13, 4) \"        \" substr(\$0, 17, 231) }' v1.TRN |
   tac | LC_ALL=C sort -s -k1.1,1.8 > pipeline.txt"
awk '/^#\{Fin Lista\}#\r?$/ { s++; next } s == 2' converted.TRN | cmp -s - pipeline.txt &&
  echo "records of cnv1to2 and of the pipeline are identical" ||
  { echo "records of cnv1to2 and of the pipeline differ" >&2; exit 1; }

for kind in sorted shuffled; do
  echo
  echo "== $kind times: open, and open + save (times measured inside; peak memory of the run)"
  repeat "$MEASURE" "cp of $kind.TRN" cp "$kind.TRN" copy.TRN
  repeat "$BUILD/bench/valdo-bench-files" "$kind.TRN"
  repeat "$BUILD/bench/valdo-bench-files" "$kind.TRN" "saved-$kind.TRN"
done
