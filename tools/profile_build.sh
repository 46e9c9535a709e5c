#!/usr/bin/env bash
# Prepares a build folder whose game code is compiled with profile feedback (cmake/profile.cmake):
# builds the benchmarks with counting code in <build>-train, runs the race frame benchmark there
# as the training, and moves the counts next to the objects of <build>, which is then configured
# to use them and to optimise each program as a whole when it is linked (cmake/lto.cmake).
# Afterwards build <build> as usual. The counts come from a seeded race, so the same sources give
# the same counts: an object whose counts did not change is neither removed nor rebuilt, and one
# whose counts did is removed so that make compiles it again.
#   tools/profile_build.sh [build folder (build)] [jobs (every core)]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build}
jobs=${2:-$(nproc 2>/dev/null || echo 4)}
train="$out-train"

cmake -S . -B "$train" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDROVIK_PROFILE=generate \
  -DDROVIK_BUILD_TESTS=OFF -DDROVIK_BUILD_BENCH=ON >/dev/null
# The sounds too: a race that finds its clips runs the audio code it runs in the game.
cmake --build "$train" -j "$jobs" --target drovik_bench sounds
find "$train" -name '*.gcda' -delete
echo "profile: training on the race frame benchmark"
# Without address randomisation, so that counts taken from heap addresses (the alignment of
# copies) come out the same each time; the benchmark's own timing loops are left out below.
norandom=()
if setarch -R true 2>/dev/null; then norandom=(setarch -R); fi
"${norandom[@]}" "$train/drovik_bench" --benchmark_filter='^BM_RaceFrameVersusRawPhysics/' \
  >"$train/training.log" 2>&1 || {
  cat "$train/training.log"; echo "profile: the training run failed"; exit 1; }
# The benchmark program exits cleanly when its filter matches nothing (a renamed benchmark).
if ! grep -q '^BM_RaceFrameVersusRawPhysics/' "$train/training.log"; then
  cat "$train/training.log"; echo "profile: the training ran no race frame benchmark"; exit 1
fi

cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDROVIK_PROFILE=use -DDROVIK_LTO=ON >/dev/null
changed=0
while IFS= read -r -d '' counts; do
  rel=${counts#"$train/"}
  if ! cmp -s "$counts" "$out/$rel"; then
    mkdir -p "$(dirname "$out/$rel")"
    cp "$counts" "$out/$rel"
    rm -f "$out/${rel%.gcda}.o"
    changed=$((changed + 1))
  fi
done < <(find "$train" -name '*.gcda' -not -path "$train/bench/*" -print0)
# Counts the training no longer writes (a source removed or no longer run).
while IFS= read -r -d '' counts; do
  rel=${counts#"$out/"}
  if [ ! -e "$train/$rel" ]; then
    rm -f "$counts" "$out/${rel%.gcda}.o"
    changed=$((changed + 1))
  fi
done < <(find "$out" -name '*.gcda' -print0)
echo "profile: $changed objects have new counts"
