#!/usr/bin/env bash
# Builds the benchmarks in a release build and runs each, beside the standard tools.
# Generated trees go to $QB_BENCH_DIR (default: a folder under /tmp) and are reused.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh bench
source scripts/build-env.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQB_BUILD_BENCH=ON >/dev/null
cmake --build build/bench
for bench in build/bench/bench/bench_*; do
  if [[ -f "$bench" && -x "$bench" ]]; then "$bench"; fi
done
