#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine as a Windows program: cross-builds pentazo-replay and the engine
# suite with MinGW-w64 into build-windows/ and runs them under Wine, without a
# display. The transcripts must match byte for byte what the Linux build
# prints, LF line endings included.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
source "$PENTAZO_ROOT/scripts/lib/windows.sh"
cd "$PENTAZO_ROOT"

pentazo_ensure_packages build test windows

started=$SECONDS
gtest_dir=$(pentazo_mingw_gtest)
gtest_ready=$SECONDS

# Linked statically, the programs need no MinGW DLL beside them, under Wine
# or on Windows.
cmake -S . -B build-windows "${PENTAZO_TEST_BUILD_OPTIONS[@]}" -DCMAKE_TOOLCHAIN_FILE="$PENTAZO_MINGW_TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DPENTAZO_BUILD_UI=OFF -DPENTAZO_BUILD_TESTS=ON -DGTest_DIR="$gtest_dir" \
    -DCMAKE_EXE_LINKER_FLAGS=-static >/dev/null
cmake --build build-windows --parallel "$(pentazo_jobs)" --target engine_tests pentazo-replay
built=$SECONDS

# Console programs: no display, so Wine starts no desktop window. Wine's
# server and services start first, apart from the tests: started by a test,
# they would hold its output pipes open until they end, seconds later.
pentazo_wine_env tests
unset DISPLAY WAYLAND_DISPLAY
pentazo_wine_start
prefix_ready=$SECONDS

ctest --test-dir build-windows --output-on-failure -R '^engine_tests$'
# The Linux build of the same sources prints the reference bytes.
reference=()
if [ -x build/bin/pentazo-replay ]; then
    reference=(--reference build/bin/pentazo-replay)
else
    echo "no build/bin/pentazo-replay: the transcripts are not compared with the Linux build's"
fi
python3 tests/replay/check_transcripts.py "${reference[@]}" "$PENTAZO_WINE" build-windows/bin/pentazo-replay.exe tests/replay

echo "[figures] windows: GoogleTest ready in $((gtest_ready - started)) s, cross-build $((built - gtest_ready)) s," \
    "Wine prefix $((prefix_ready - built)) s, tests under Wine $((SECONDS - prefix_ready)) s; $((SECONDS - started)) s in all"
