#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build/fuzz and runs one or all of
# them, each from its seed corpus (fuzz/corpus/<target>, kept in the repository) and
# its grown corpus (build/fuzz/corpus/<target>, not kept).
#   scripts/fuzz.sh                    every target for 60 seconds
#   scripts/fuzz.sh <target|all> [seconds] [runs]
# A run stops after `seconds` or `runs` inputs, whichever comes first. A crash, hang
# (over 2 s), leak or allocation above 256 MiB leaves its input under
# build/fuzz/crashes/<target>/ and fails the script. Each run's output is in
# build/fuzz/logs/<target>.log.
# QB_FUZZ_JOBS sets the number of compilers (default 3); QB_FUZZ_BUILD the build folder;
# QB_FUZZ_SKIP_BUILD=1 runs the targets as built, for runs beside one another.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh fuzz
source scripts/build-env.sh

target=${1:-all}
seconds=${2:-60}
runs=${3:-}
build=${QB_FUZZ_BUILD:-build/fuzz}
# Absolute, as every path handed to a target: a target may work from a folder of its own.
build=$(realpath -m -- "$build")

if [[ "$target" == all ]]; then
  mapfile -t targets < <(cd fuzz/targets && ls -- *_fuzzer.cpp | sed 's/_fuzzer\.cpp$//')
  build_target=qb_fuzzers
else
  [[ -f "fuzz/targets/${target}_fuzzer.cpp" ]] || { echo "No fuzz target named $target" >&2; exit 2; }
  targets=("$target")
  build_target=${target}_fuzzer
fi
if [[ "${QB_FUZZ_SKIP_BUILD:-}" != 1 ]]; then
  # Only the libraries the targets link are built: no views, no application, no tests.
  # Without precompiled headers: for these few files they cost more than they save.
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_C_FLAGS="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DQB_SANITIZE=ON -DQB_BUILD_FUZZERS=ON >/dev/null
  cmake --build "$build" --target "$build_target" -- -j"${QB_FUZZ_JOBS:-3}"
fi

# AddressSanitizer's own memory must not count against the 256 MiB meant for the
# readers: it keeps freed memory aside to catch a late use (256 MiB by default), and it
# stores the stack of every allocation for good, which through Qt (built without frame
# pointers) unwinds into ever new garbage from the second frame on. One frame it is;
# for whole stacks run an input again with ASAN_OPTIONS=fast_unwind_on_malloc=0.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=0:quarantine_size_mb=32:malloc_context_size=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The targets write each input to files: on a RAM file system no write waits for the
# disk (ext4 flushes a file rewritten in place when it is closed). libFuzzer leaves
# without tidying up, so the run's folder goes here.
scratch_base=${TMPDIR:-/tmp}
[[ -d /dev/shm && -w /dev/shm ]] && scratch_base=/dev/shm
scratch=$(mktemp -d "$scratch_base/quillbrook-fuzz-run-XXXXXX")
trap 'chmod -R u+rwx "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
failed=()
for name in "${targets[@]}"; do
  corpus="$build/corpus/$name"
  crashes="$build/crashes/$name"
  log="$build/logs/$name.log"
  mkdir -p "$corpus" "$crashes" "$build/logs"
  options=(-artifact_prefix="$crashes/" -max_total_time="$seconds" -timeout=2
    -rss_limit_mb=256 -malloc_limit_mb=256 -print_final_stats=1)
  [[ -n "$runs" ]] && options+=(-runs="$runs")
  [[ -f "fuzz/dictionaries/$name.dict" ]] && options+=(-dict="$PWD/fuzz/dictionaries/$name.dict")
  seeds=()
  [[ -d "fuzz/corpus/$name" ]] && seeds=("$PWD/fuzz/corpus/$name")
  echo "== $name: up to $seconds s${runs:+ or $runs inputs}"
  status=0
  TMPDIR=$scratch "$build/fuzz/${name}_fuzzer" "${options[@]}" "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
  grep -E '^#[0-9]+.*(DONE|cov:)' "$log" | tail -n 1 || true
  # libFuzzer ends with a failing status whenever it keeps an input; inputs kept by
  # earlier runs stay for study and fail nothing.
  if [[ $status -ne 0 ]]; then
    echo "!! $name failed (status $status); inputs in $crashes, log $log" >&2
    tail -n 40 "$log" >&2
    failed+=("$name")
  fi
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "Fuzz targets that failed: ${failed[*]}" >&2
  exit 1
fi
