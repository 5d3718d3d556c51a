#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes pentazo-replay's script reader with libFuzzer for a bounded time,
# starting from the real scripts in fuzz/corpus/. The target is built with
# clang into build-fuzz/, apart from the main g++ build. A crash, a hang, a
# sanitizer report or a broken promise of the reader fails the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
cd "$PENTAZO_ROOT"

pentazo_ensure_packages build clang

seconds=${PENTAZO_FUZZ_SECONDS:-45}
cmake -S . -B build-fuzz "${PENTAZO_TEST_BUILD_OPTIONS[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$PENTAZO_CLANG" \
    -DPENTAZO_BUILD_FUZZ=ON -DPENTAZO_BUILD_UI=OFF -DPENTAZO_BUILD_TESTS=OFF >/dev/null
pentazo_timed "fuzz: build" cmake --build build-fuzz --parallel "$(pentazo_jobs)" --target replay_fuzz

# New inputs go to a scratch corpus; the committed one is only read.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" build-fuzz/artifacts
ASAN_SYMBOLIZER_PATH=$(pentazo_clang_symbolizer)
export ASAN_SYMBOLIZER_PATH
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
build-fuzz/bin/replay_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -dict=fuzz/replay.dict -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/ "$work/corpus" fuzz/corpus \
    >"$work/log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    tail -n 60 "$work/log"
    echo "replay_fuzz failed (status $status); the input is in build-fuzz/artifacts/" >&2
    exit 1
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
echo "[figures] fuzz: ${runs:-?} executions of the replay script reader in ${seconds} s, corpus grown to $(ls "$work/corpus" | wc -l) inputs"
