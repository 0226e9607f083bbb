#!/usr/bin/env bash
# Installs what is missing, builds Kelvarion3D (Release) and starts it; arguments go to the program.
# ./run.sh --install [PREFIX] instead installs the program, the command-line tool and the desktop
# integration (menu entry, icon, project file type) into PREFIX (default /usr/local).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./tools/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null

if [ "${1:-}" = "--install" ]; then
  prefix="${2:-/usr/local}"
  cmake --build build/release --target kelvarion3d kelvarion3d-cli k3d_icons
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    mkdir -p "$prefix" 2>/dev/null || true
    [ -w "$prefix" ] || sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" cmake --install build/release --prefix "$prefix"
  echo "Installed into $prefix. Kelvarion3D is in the application menu; project files open with it."
  exit 0
fi

cmake --build build/release --target kelvarion3d
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ./build/release/src/app/kelvarion3d "$@"
fi
exec ./build/release/src/app/kelvarion3d "$@"
