#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints what the test suites of the main build ran (games, events), from the
# log of the last ctest run in build/. Before any such run there is nothing
# to print, which is said, and is no failure: scripts/test runs ctest first.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
log="$PENTAZO_ROOT/build/Testing/Temporary/LastTest.log"
if [ ! -f "$log" ]; then
    echo "no ctest run in build/ yet (scripts/test makes one): no figures to print"
    exit 0
fi
grep -h '^\[figures\]' "$log" || echo "no figures reported"
