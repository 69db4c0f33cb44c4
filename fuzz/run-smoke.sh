#!/bin/sh
# Builds the file-reader fuzz targets with clang (ASan + UBSan + libFuzzer)
# and runs each for a bounded number of inputs from its seed corpus. Any
# crash, leak or undefined behaviour fails the run.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${VALDO_FUZZ_BUILD:-$ROOT/build-fuzz}
RUNS=${VALDO_FUZZ_RUNS:-20000}
TARGETS="fuzz_transcription fuzz_partitions fuzz_version1"

CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVALDO_BUILD_FUZZ=ON -DVALDO_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target $TARGETS

for target in $TARGETS; do
  corpus="$ROOT/fuzz/corpus/${target#fuzz_}"
  work=$(mktemp -d)
  echo "fuzzing $target ($RUNS runs)"
  # Inputs found while running go to a scratch directory; the seed corpus in
  # the tree stays as committed.
  if ! "$BUILD/fuzz/$target" -runs="$RUNS" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$work/" -print_final_stats=0 "$work" "$corpus" >"$work/log" 2>&1; then
    tail -n 60 "$work/log"
    echo "fuzz target $target failed; crashing input kept in $work" >&2
    exit 1
  fi
  tail -n 1 "$work/log"
  rm -rf "$work"
done
