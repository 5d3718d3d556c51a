#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything a second time, with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (leak checking on), into build-asan/ and runs
# every test there but the checks of the package and of the Windows files,
# which run none of its programs. Any report aborts the test it comes from,
# which fails the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
cd "$PENTAZO_ROOT"

pentazo_ensure_packages build ui test package a11y clang

# -O1 -g1: the sanitizers' usual optimisation, and line tables enough for
# their stack traces; it compiles in about half the time of -O2 -g. Only what
# ctest runs is built (pentazo_tests): no package, screenshot or benchmarks.
# Each test program runs as one test: under the sanitizers a window suite's
# process start costs a quarter of a second of CPU a case, and the main build
# has already run every case on its own.
pentazo_forget_other_compiler build-asan "$PENTAZO_CLANG"
cmake -S . -B build-asan "${PENTAZO_TEST_BUILD_OPTIONS[@]}" -DCMAKE_CXX_COMPILER="$PENTAZO_CLANG" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DPENTAZO_SANITIZE=ON -DPENTAZO_BUILD_UI=ON -DPENTAZO_BUILD_TESTS=ON \
    -DPENTAZO_TEST_EACH_CASE=OFF "$(pentazo_value_table_option)" >/dev/null
pentazo_timed "sanitizers: build" cmake --build build-asan --parallel "$(pentazo_jobs)" --target pentazo_tests

ASAN_SYMBOLIZER_PATH=$(pentazo_clang_symbolizer)
export ASAN_SYMBOLIZER_PATH
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The random games run several times slower here; the main build plays the
# full count.
export PENTAZO_ROBUST_GAMES=${PENTAZO_ROBUST_GAMES:-10000}
# Leaks inside third-party libraries only; never for the project's code.
export LSAN_OPTIONS=suppressions=$PENTAZO_ROOT/scripts/suppressions/lsan.supp:print_suppressions=0
QT_QPA_PLATFORM=offscreen pentazo_timed "sanitizers: ctest" ctest --test-dir build-asan --output-on-failure --parallel "$(pentazo_jobs)"

grep -h '^\[figures\]' build-asan/Testing/Temporary/LastTest.log | sed 's/^\[figures\]/[figures] (sanitizers)/' || true
