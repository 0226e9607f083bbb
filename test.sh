#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the full build (GUI and GL tests
# under Xvfb) and the pure libraries again under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./tools/install-deps.sh
jobs="$(nproc)"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

echo "== Full build (RelWithDebInfo)"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DK3D_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build build/test -j "$jobs"
echo "== Tests"
( cd build/test && xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "$jobs" )

echo "== Pure libraries under AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DK3D_WERROR=ON -DK3D_SANITIZE=ON -DK3D_GUI=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build build/asan -j "$jobs"
( cd build/asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs" )
