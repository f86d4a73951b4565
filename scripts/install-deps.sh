#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; runs apt-get only when something is missing.
set -euo pipefail
pkgs=(
  build-essential cmake pkg-config
  qtbase5-dev qtbase5-private-dev qtmultimedia5-dev libqt5multimedia5-plugins
  libqt5serialport5-dev qttools5-dev qttools5-dev-tools qt5-image-formats-plugins libqt5svg5-dev
  libsqlcipher-dev sqlcipher
  libopencv-core-dev libopencv-imgproc-dev
  libjpeg-dev libtiff-dev libbenchmark-dev
  libavformat-dev libavcodec-dev libavutil-dev
  xvfb xauth poppler-utils socat xdotool imagemagick libx11-dev x11-utils openbox wmctrl
  qttranslations5-l10n fonts-noto-cjk
  fonts-liberation fonts-crosextra-carlito fonts-dejavu-core
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
