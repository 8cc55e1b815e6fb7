#!/usr/bin/env bash
# Installs the Debian packages the game builds and runs on. Safe to run again:
# when everything is present it does nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache clang libclang-rt-14-dev
  libsdl2-dev
  libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0 python3-glad
  libbullet-dev libpugixml-dev libsqlite3-dev sqlite3 libglm-dev nlohmann-json3-dev
  libspdlog-dev libstb-dev libcli11-dev
  fonts-dejavu-core fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev faketime
  xvfb xauth desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
if ! "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  # Name the culprit: retry one by one so the failing package is reported.
  for p in "${missing[@]}"; do
    if ! "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$p"; then
      echo "setup: could not install Debian package '$p'" >&2
      exit 1
    fi
  done
fi
