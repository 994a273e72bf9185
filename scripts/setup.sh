#!/usr/bin/env bash
# Installs the Debian packages the build needs; only what is missing. Needs root (or sudo) when something is missing.
# scripts/setup.sh [--fuzz]: --fuzz adds clang, for the fuzz build (scripts/fuzz.sh).
set -euo pipefail
packages=(build-essential cmake pkg-config ninja-build libgtest-dev libgmock-dev libbenchmark-dev
          nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libcpp-httplib-dev libbullet-dev librecast-dev ccache
          libsdl2-dev libepoxy-dev libfreetype-dev fonts-dejavu-core libpng-dev libgl1-mesa-dri xvfb)
if [ "${1:-}" = "--fuzz" ]; then packages+=(clang); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
