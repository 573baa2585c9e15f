#!/usr/bin/env bash
# Installs what is missing, builds the test build (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test through CTest, then every fuzz target
# for a few seconds (QB_FUZZ_SMOKE_SECONDS, default 5).
#
# Run as root, the suite itself runs as the unprivileged user "quillbrook-test"
# (created when missing): root reads every file, which would hide permission cases.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
source scripts/build-env.sh

build=${QB_TEST_BUILD_DIR:-build/test}
test_user=quillbrook-test

if [[ $(id -u) -eq 0 ]]; then
  id "$test_user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$test_user"
  # The test user must reach the build folder; a checkout under a private home
  # folder builds the tests elsewhere.
  mkdir -p "$build"
  if ! runuser -u "$test_user" -- test -x "$build"; then
    build=/var/tmp/quillbrook-test-build/$(pwd | sha1sum | cut -c1-12)
  fi
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=ON -DQB_BUILD_TESTS=ON -DQB_WERROR=ON >/dev/null
cmake --build "$build"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
jobs=$(nproc)
ctest_args=(--test-dir "$build" --output-on-failure --parallel "$jobs" --no-tests=error)

status=0
if [[ $(id -u) -eq 0 ]]; then
  chown -R "$test_user" "$build"
  runuser -u "$test_user" -- env ASAN_OPTIONS="$ASAN_OPTIONS" LSAN_OPTIONS="$LSAN_OPTIONS" UBSAN_OPTIONS="$UBSAN_OPTIONS" \
    PATH="$PATH" ctest "${ctest_args[@]}" || status=$?
else
  ctest "${ctest_args[@]}" || status=$?
fi

# Every fuzz target for a few seconds from its seeds (scripts/fuzz.sh): a reader that
# crashes, hangs, leaks or allocates without bound on them, or on what a short run
# makes of them, fails the run. Its own sanitizer settings, not the suite's.
env -u ASAN_OPTIONS -u LSAN_OPTIONS -u UBSAN_OPTIONS QB_FUZZ_JOBS="$jobs" \
  scripts/fuzz.sh all "${QB_FUZZ_SMOKE_SECONDS:-5}" || status=$?
exit $status
