#!/bin/sh
# Installs the Debian packages the build and the tests need (Xvfb and XTest for the
# windowed test, strace for the kill-at-every-sync test), only those that are missing, then
# configures the build folder. Sourced by run.sh and test.sh.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config python3 \
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev \
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev \
  zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-wqy-microhei \
  clang libclang-rt-14-dev xvfb libxtst-dev strace"

missing=""
for package in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
