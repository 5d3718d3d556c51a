# SPDX-License-Identifier: GPL-3.0-or-later
"""Instructions per call of one function, from a callgrind profile taken with
--collect-atstart=no --toggle-collect=FUNCTION: the profile's total is what
that function ran (its callees included); the calls are counted from the
profile's call lines into it.

Usage: callgrind_per_call.py PROFILE FUNCTION_SUBSTRING
Prints: calls instructions instructions_per_call
"""

import re
import sys


def per_call(path, wanted):
    names = {}  # callgrind's compressed names: "(id) name" once, "(id)" after
    total = None
    calls = 0
    pending_call = False
    with open(path, encoding="utf-8", errors="replace") as profile:
        for line in profile:
            if line.startswith(("fn=", "cfn=")):
                key, _, rest = line.rstrip("\n").partition("=")
                match = re.match(r"\((\d+)\)(?: (.*))?", rest)
                name = rest
                if match:
                    if match.group(2) is not None:
                        names[match.group(1)] = match.group(2)
                    name = names.get(match.group(1), "")
                pending_call = key == "cfn" and wanted in name
            elif line.startswith("calls="):
                if pending_call:
                    calls += int(line[len("calls="):].split()[0])
                pending_call = False
            elif line.startswith(("summary:", "totals:")):
                total = int(line.split()[1])
    return calls, total


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    calls, total = per_call(sys.argv[1], sys.argv[2])
    if not calls or total is None:
        sys.exit(f"callgrind_per_call: no call of {sys.argv[2]} in {sys.argv[1]}")
    print(calls, total, round(total / calls))


if __name__ == "__main__":
    main()
