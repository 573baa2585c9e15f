#!/usr/bin/env bash
# Builds the benchmarks in the release build (build/release) and runs each beside the
# standard tools, then prints every summary line again, together, at the end.
#   scripts/bench.sh                  every benchmark
#   scripts/bench.sh list_folder …    only these (bench/<name>_bench.cpp)
#   taskset -c 0,1 scripts/bench.sh   the same on two cores
#
# The generated trees (about 7 GB: 100,000 and 500,000 empty files, 50,000 small files
# and one file of 1 GiB with room for one copy of them, about 1.6 GB, and the
# disk-usage tree of 1,000,000 entries, about 5 GB) are written once to
# $QB_BENCH_DIR, by default $TMPDIR/quillbrook-bench (/tmp/quillbrook-bench), and
# reused by later runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh bench
source scripts/build-env.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQB_BUILD_BENCH=ON >/dev/null
cmake --build build/release

bench_dir=${QB_BENCH_DIR:-${TMPDIR:-/tmp}/quillbrook-bench}
export QB_BENCH_DIR=$bench_dir
echo "Benchmarks write their trees to $bench_dir (about 7 GB; set QB_BENCH_DIR to move them)."

if [[ $# -gt 0 ]]; then
  benches=()
  for name in "$@"; do benches+=("build/release/bench/bench_$name"); done
else
  # Only the programs: the build folder also holds bench_*_autogen folders.
  benches=()
  for bench in build/release/bench/bench_*; do
    [[ -f "$bench" && -x "$bench" ]] && benches+=("$bench")
  done
fi

summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
# A benchmark that fails is noted, and the others still run: the summary is printed
# whatever happened, and the script fails at its end.
failed=()
for bench in "${benches[@]}"; do
  if [[ -f "$bench" && -x "$bench" ]]; then
    echo "== $(basename "$bench")"
    if ! "$bench" | tee -a "$summary"; then
      failed+=("$(basename "$bench")")
      echo "bench $(basename "$bench"): FAILED" >>"$summary"
    fi
  else
    echo "no benchmark $bench" >&2
    failed+=("$bench")
  fi
done

echo
echo "== Summary ($(nproc) processors available; load average $(cut -d' ' -f1-3 /proc/loadavg))"
grep '^bench ' "$summary" || true
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
