#!/usr/bin/env bash
# Installs the Debian packages Quillbrook needs that are not installed yet.
#   scripts/install-deps.sh          what building and running needs
#   scripts/install-deps.sh test     also what the test suite needs
#   scripts/install-deps.sh bench    also the tools the benchmarks compare with
#   scripts/install-deps.sh fuzz     also clang and libFuzzer, for the fuzz targets
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-charts-dev qt6-multimedia-dev
  # Qt Charts' CMake package asks for Qt OpenGL's, which qt6-base-dev leaves out
  libqt6opengl6-dev
  # PDF previews (optional at build time: without it PDF files show their icon)
  qt6-pdf-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  zlib1g-dev libglib2.0-dev libxcb1-dev libarchive-dev libpcre2-dev libplist-dev libtracker-sparql-3.0-dev
  adwaita-icon-theme breeze-icon-theme shared-mime-info
  # The decoders desktop users have, for the player and the video frames of thumbnails
  # (Qt Multimedia's GStreamer back end): MP4, WebM, Matroska, H.264, VP9, AV1 …
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  # image formats beyond Qt's own (WebP, TIFF …) for thumbnails and the viewer
  qt6-image-formats-plugins
  # Fonts for the interface languages beyond Latin, Cyrillic and Arabic: Chinese,
  # Japanese and Korean (each in its own regional glyphs), Devanagari and the rest of
  # Noto's core scripts. Without them those translations show empty boxes.
  fonts-noto-cjk fonts-noto-core
)
if [[ "${1:-}" == "test" || "${1:-}" == "bench" ]]; then
  packages+=(libgtest-dev libgmock-dev xvfb xdotool dbus python3-dbusmock tracker tracker-miner-fs fd-find util-linux passwd tzdata zsh)
  # the formatting check among the tests
  packages+=(clang-format-14)
  # Mounting a server that asks for a password: GVfs with its FUSE folders, the desktop's
  # keyring that remembers the password, and an FTP server of the test's own.
  packages+=(gvfs gvfs-daemons gvfs-backends gvfs-fuse fuse3 gnome-keyring libsecret-tools python3-pyftpdlib)
  # A FUSE file system of the tests' own whose calls hang until the test lets them go.
  packages+=(libfuse3-dev)
  # The tests make their own short videos: gst-launch-1.0, and an H.264 encoder (x264enc;
  # VP9's encoder comes with the good plug-ins).
  packages+=(gstreamer1.0-tools gstreamer1.0-plugins-ugly)
fi
if [[ "${1:-}" == "bench" ]]; then
  # The peers' own packages (find, sort, ls, top), and the locale the listing's peers
  # sort in: the one Quillbrook's users see.
  packages+=(gdu libx11-dev libxdamage-dev findutils coreutils procps locales)
fi
if [[ "${1:-}" == "test" || "${1:-}" == "fuzz" ]]; then
  # The test run ends with a short run of every fuzz target (scripts/fuzz.sh). The
  # fuzzer and sanitizer runtimes clang links come with libclang-rt-dev, which clang
  # itself only recommends.
  packages+=(clang libclang-rt-dev)
fi

# One query for all of them: each dpkg-query reads the whole package database, and
# every build and test run passes through here.
declare -A installed=()
while IFS=$'\t' read -r name status; do
  if [[ "$status" == "install ok installed" ]]; then installed[$name]=1; fi
done < <(dpkg-query -W -f='${Package}\t${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
  [[ -n "${installed[$package]:-}" ]] || missing+=("$package")
done
# The benchmarks' locale, made once from the locales package's definitions.
add_bench_locale() {
  [[ "${1:-}" == "bench" ]] || return 0
  locale -a 2>/dev/null | grep -qix 'pt_BR.utf8' && return 0
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" localedef -i pt_BR -f UTF-8 pt_BR.UTF-8
}
if [[ ${#missing[@]} -eq 0 ]]; then
  add_bench_locale "${1:-}"
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Please install as root: apt-get install ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# A machine whose last package run was cut short refuses every install until the
# interrupted packages are configured; finishing that first is what apt itself asks.
"${sudo[@]}" dpkg --configure -a
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
add_bench_locale "${1:-}"
