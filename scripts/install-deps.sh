#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the programs need, and any package named
# on the command line (make fuzz adds clang). Idempotent: asks dpkg first and installs only what is
# absent.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache mold pkg-config make
  qt6-base-dev qt6-translations-l10n
  libxlsxwriter-dev
  mdbtools-dev
  libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox fonts-noto-cjk xdg-utils
  poppler-utils python3-openpyxl unrtf
  cups printer-driver-cups-pdf libcups2-dev
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "正在安装缺少的软件包: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
