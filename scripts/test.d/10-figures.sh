#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints what the test suites of the main build ran (games, events), from the
# log of the last ctest run in build/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
log="$PENTAZO_ROOT/build/Testing/Temporary/LastTest.log"
if [ ! -f "$log" ]; then
    echo "no ctest log in build/; run scripts/test first" >&2
    exit 1
fi
grep -h '^\[figures\]' "$log" || echo "no figures reported"
