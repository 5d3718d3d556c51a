#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs pentazo-replay under valgrind on a long session: a seeded random player
# plays many whole games in one run of the program, written out as a script.
# Any memory error or leak fails the run, and so does a replay that does not
# end in the state the session ended in.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
cd "$PENTAZO_ROOT"

pentazo_ensure_packages build ui test valgrind

games=${PENTAZO_VALGRIND_GAMES:-300}
seed=${PENTAZO_VALGRIND_SEED:-7}
# The main build's programs, brought up to date (a no-op after scripts/test).
pentazo_configure_main_build >/dev/null
cmake --build build --parallel "$(pentazo_jobs)" --target pentazo-replay pentazo-long-script

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/bin/pentazo-long-script "$games" "$seed" "$work/script.txt" "$work/expected.json"
started=$SECONDS
valgrind --error-exitcode=1 --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all \
    --suppressions=scripts/suppressions/valgrind.supp -q \
    build/bin/pentazo-replay "$work/script.txt" >"$work/out.jsonl"
grep '^{"state"' "$work/out.jsonl" | tail -n 1 >"$work/last.json"
if ! cmp -s "$work/last.json" "$work/expected.json"; then
    echo "the replay did not end in the state the session ended in" >&2
    exit 1
fi
echo "[figures] valgrind: pentazo-replay played $games games ($(wc -l <"$work/script.txt") script lines) with no error or leak in $((SECONDS - started)) s"
