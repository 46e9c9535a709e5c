#!/usr/bin/env bash
# Builds the parser fuzzers (fuzz/) with clang, libFuzzer and the address and undefined-behaviour
# sanitizers, and runs each for a short, bounded time. A crash fails the run and leaves its input in
# fuzz/corpus/<fuzzer>/, where it stays as a regression case.
#   tools/fuzz.sh            every fuzzer for $DROVIK_FUZZ_SECONDS (20) seconds
#   tools/fuzz.sh NAME ...   only the fuzzers whose names match (ctest -R)
# DROVIK_FUZZ_JOBS limits the build and run jobs (every core by default).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; the fuzzers are skipped"
  exit 0
fi
jobs=${DROVIK_FUZZ_JOBS:-$(nproc 2>/dev/null || echo 4)}
seconds=${DROVIK_FUZZ_SECONDS:-20}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDROVIK_FUZZ=ON \
  -DDROVIK_BUILD_TESTS=OFF -DDROVIK_BUILD_BENCH=OFF -DDROVIK_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build build-fuzz -j "$jobs" --target drovik_fuzzers
filter=()
if [ $# -gt 0 ]; then filter=(-R "$(IFS='|'; echo "$*")"); fi
cd build-fuzz
ctest -j "$jobs" --timeout 900 --output-on-failure "${filter[@]}"
