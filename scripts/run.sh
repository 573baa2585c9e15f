#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts Quillbrook.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
source scripts/build-env.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target quillbrook

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Quillbrook is built (build/release/src/app/quillbrook) but there is no display to show it on:" >&2
  echo "run this command from a graphical session (DISPLAY or WAYLAND_DISPLAY must be set)." >&2
  exit 1
fi
exec build/release/src/app/quillbrook "$@"
