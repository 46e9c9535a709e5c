#!/usr/bin/env bash
# run_fuzzer.sh <program> <name> <seconds> [seed folders or files...]
# Runs one fuzz program for a bounded time. Its corpus is the committed fuzz/corpus/<name>/ (where a
# crashing input is saved, so it stays as a regression case), a working folder of new inputs, and
# the seeds. Exits non-zero on a crash, a leak, an out-of-memory or a time-out.
set -uo pipefail
program=$1 name=$2 seconds=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
kept="$here/corpus/$name"
work="$PWD/corpus-work/$name"
mkdir -p "$kept" "$work"
seeds=()
files=()
for s in "$@"; do
  if [ -d "$s" ]; then seeds+=("$s"); elif [ -f "$s" ]; then files+=("$s"); fi
done
if [ ${#files[@]} -gt 0 ]; then cp -f "${files[@]}" "$work"/ ; fi
exec "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$kept/" "$work" "$kept" "${seeds[@]}"
