#!/usr/bin/env bash
# Installs what a new machine lacks (Debian packages) and builds the program.
# Safe to run again: packages already present are skipped, the build is incremental.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6-psql libpq-dev qtkeychain-qt6-dev
  qt6-charts-dev libqt6opengl6-dev libxkbcommon-dev libsqlite3-dev libxlsxwriter-dev libzip-dev zlib1g-dev libgl-dev
  googletest libgtest-dev
  fonts-noto-cjk fonts-wqy-microhei
  xvfb xauth poppler-utils unzip clang-format qt6-translations-l10n
  postgresql-client
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Every object is compiled with a precompiled header, which ccache caches only when told that
# the header's macros and times may be taken as they are (without this nearly every compile is
# "uncacheable" and a build folder made again compiles everything again).
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

BUILD_DIR="${BUILD_DIR:-build}"
BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE"
fi
cmake --build "$BUILD_DIR" -j "$(nproc)" "$@"
