#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it.
set -uo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "check_format: clang-format not found; skipping the format check"
  exit 0
fi
bad=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -P 8 -n 25 clang-format --dry-run --Werror 2>&1 |
      grep -o '^[^:]*:[0-9]*:[0-9]*: error' | cut -d: -f1 | sort -u)
if [ -n "$bad" ]; then
  echo "$bad" | sed 's/^/not formatted: /'
  echo "check_format: run clang-format -i on the files above"
  exit 1
fi
echo "check_format: every C++ file is formatted"
