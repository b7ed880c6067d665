#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the programs need, and any package named
# on the command line (make fuzz adds clang). With --tests first (make test) also the parts of a
# user's desktop that only the tests drive: the print spooler CUPS with its cups-pdf queue,
# LibreOffice (Calc, Writer, the Calibri metric twin Carlito) that reads the workbooks and RTF files back,
# Gnumeric, whose ssconvert prints the workbooks as the other office suite, and the desktop's readers
# of the programs' desktop entries and file types. Idempotent: asks dpkg first and installs only what
# is absent.
set -euo pipefail

test_packages=()
if [ "${1:-}" = "--tests" ]; then
  shift
  test_packages=(cups printer-driver-cups-pdf
    libreoffice-calc-nogui libreoffice-writer-nogui fonts-crosextra-carlito gnumeric
    desktop-file-utils libfile-mimeinfo-perl)
fi

packages=(
  g++ cmake ninja-build ccache mold pkg-config make
  qt6-base-dev qt6-translations-l10n
  libxlsxwriter-dev
  mdbtools-dev
  libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # xdg-utils opens the written workbooks; outside GNOME and KDE its xdg-mime learns a file's type
  # from file(1).
  xvfb xauth openbox fonts-noto-cjk xdg-utils file
  poppler-utils python3-openpyxl unrtf
  libcups2-dev
  "${test_packages[@]}"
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
