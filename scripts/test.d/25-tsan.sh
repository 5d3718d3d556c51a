#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the code that runs on more than one thread with clang's
# ThreadSanitizer into build-tsan/ and runs it: the advisor's table, solved by
# worker threads, and the coach, which builds that table beside the running
# game. The test programs are picked by name (advisor*_tests, coach*_tests),
# so that a new one joins by itself. Any report fails the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
cd "$PENTAZO_ROOT"

pentazo_ensure_packages build ui test clang

pentazo_forget_other_compiler build-tsan "$PENTAZO_CLANG"
cmake -S . -B build-tsan "${PENTAZO_TEST_BUILD_OPTIONS[@]}" -DCMAKE_CXX_COMPILER="$PENTAZO_CLANG" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DPENTAZO_SANITIZE_THREAD=ON -DPENTAZO_BUILD_UI=ON -DPENTAZO_BUILD_TESTS=ON \
    -DPENTAZO_TEST_EACH_CASE=OFF "$(pentazo_value_table_option)" >/dev/null
mapfile -t programs < <(ninja -C build-tsan -t targets all | sed -n 's/^\(\(advisor\|coach\)[a-z_]*_tests\): phony$/\1/p' | sort -u)
if [ ${#programs[@]} -eq 0 ]; then
    echo "no advisor or coach test program in build-tsan/" >&2
    exit 1
fi
pentazo_timed "tsan: build" cmake --build build-tsan --parallel "$(pentazo_jobs)" --target "${programs[@]}"

# Qt is not built with ThreadSanitizer: what its own threads do unseen by it
# is suppressed there, never in the project's code.
symbolizer=$(pentazo_clang_symbolizer)
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PENTAZO_ROOT/scripts/suppressions/tsan.supp:external_symbolizer_path=$symbolizer"
export QT_QPA_PLATFORM=offscreen
# The exhaustive end games in advisor_tests run on one thread and would take
# most of that suite's time here; the other builds run them.
export GTEST_FILTER='-Advisor/BruteForceEndGame.*'
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
for program in "${programs[@]}"; do
    started=$SECONDS
    if build-tsan/bin/"$program" >"$log" 2>&1; then
        echo "[figures] tsan: $program: $(grep -h '^\[  PASSED  \]' "$log" | sed 's/^\[  PASSED  \] //') in $((SECONDS - started)) s, no report"
    else
        tail -n 80 "$log"
        echo "$program failed under ThreadSanitizer" >&2
        status=1
    fi
done
exit "$status"
