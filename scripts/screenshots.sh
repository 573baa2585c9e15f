#!/usr/bin/env bash
# Builds Quillbrook, makes fixture folders and saves named scenes of its windows as
# PNGs in build/screenshots/, shown on a private Xvfb display. A tool for people who
# review the interface: look at every picture. Arguments name groups of scenes to take
# (files, sheets, window, bars …: tools/screenshots/main.cpp); none takes them all.
# QB_SCREENSHOT_BUILD names the release build folder to use (build/bench shares the
# benchmarks' objects); QB_JOBS the number of compilers (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
source scripts/build-env.sh
build_dir="${QB_SCREENSHOT_BUILD:-build/screenshots-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQB_BUILD_SCREENSHOTS=ON >/dev/null
# The machine may be shared: at most four compilers at once unless asked otherwise.
cmake --build "$build_dir" --target quillbrook_scenes -- -j"${QB_JOBS:-4}"
scenes="$PWD/$build_dir/tools/screenshots/quillbrook_scenes"
output="$PWD/build/screenshots"
mkdir -p "$output" "$output/dark" "$output/scale-2"

work=$(mktemp -d)
cleanup() {
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  chmod -R u+rwx "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Root reads every folder: the scenes run as an ordinary user so that the unreadable
# fixture stays unreadable.
run=()
if [[ $(id -u) -eq 0 ]]; then
  user=quillbrook-test
  # The same user the test suite runs as, made the way scripts/test.sh makes it.
  id "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
  chown "$user" "$work" "$output" "$output/dark" "$output/scale-2"
  run=(runuser -u "$user" --)
fi

# Xvfb picks a free display itself and writes its number once it accepts clients, so the
# scenes never land on a display someone else runs. At twice the size the screen must
# still hold the largest scene's window (1280 × 820 logical pixels) below and beside its
# place, or the part off the screen grabs black.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 2880x1800x24 -nolisten tcp -ac 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
if ! read -r -t 30 display_number <"$work/display" || [[ -z "$display_number" ]]; then
  echo "Xvfb did not start" >&2
  exit 1
fi

# A fresh profile: its own home, settings and thumbnail cache.
env_vars=(env -i PATH="$PATH" DISPLAY=":$display_number" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
  XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/run"
  LANG=pt_BR.UTF-8 QT_QPA_PLATFORM=xcb)
"${run[@]}" "${env_vars[@]}" mkdir -p "$work/home" "$work/run"
"${run[@]}" "${env_vars[@]}" chmod 700 "$work/run"
"${run[@]}" "${env_vars[@]}" "$scenes" fixtures "$work/fixtures"
"${run[@]}" "${env_vars[@]}" "$scenes" scenes "$work/fixtures" "$output" "$@"
# Every scene again under a dark palette (Fusion), in dark/, on fixtures of its own:
# the scenes change their folders as they go. The languages group stays out of it
# (tools/screenshots/main.cpp): its texts read the same in either palette.
"${run[@]}" "${env_vars[@]}" "$scenes" fixtures "$work/fixtures-dark"
"${run[@]}" "${env_vars[@]}" QB_SCENE_PALETTE=dark "$scenes" scenes "$work/fixtures-dark" "$output/dark" "$@"
# The main window, the tab's layout, the monitor's charts and the analyser at twice the size, in scale-2/.
scaled=()
for group in window layout monitor analyser; do
  [[ $# -eq 0 || " $* " == *" $group "* ]] && scaled+=("$group")
done
if [[ ${#scaled[@]} -gt 0 ]]; then
  "${run[@]}" "${env_vars[@]}" "$scenes" fixtures "$work/fixtures-scaled"
  "${run[@]}" "${env_vars[@]}" QT_SCALE_FACTOR=2 "$scenes" scenes "$work/fixtures-scaled" "$output/scale-2" "${scaled[@]}"
fi
echo "Screenshots in $output"
