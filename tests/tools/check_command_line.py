#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks how pentazo-replay or pentazo-advisor answers its command line:
--help and --version on standard output with status 0, an unknown option as a
bad call, and a script file whose name looks like an option read as ./NAME.

    check_command_line.py PROGRAM VERSION
"""

import pathlib
import re
import subprocess
import sys
import tempfile

# A script in a file named like an option. The replay plays it; the advisor
# reports its bad line, which shows that it read the file.
DASHED_SCRIPT = "roll 1 2 3 4 5\nclick\nbogus\n"


def cases(name, version):
    """(arguments, status, standard output, standard error): the outputs are
    regular expressions that must match from the start."""
    version_line = re.escape(f"{name} (Halvorn Pentazo) {version}") + "\n"
    common = [
        (["--help"], 0, rf"usage: {name} ", r"\Z"),
        (["--version"], 0, version_line + "License GPL-3.0-or-later", r"\Z"),
        (["--bogus"], 2, r"\Z", rf"({name}: unknown option --bogus\n)?usage: {name} "),
        (["--version", "extra"], 2, r"\Z", rf"({name}: [^\n]*\n)?usage: {name} "),
    ]
    if name == "pentazo-replay":
        return common + [
            (["./--help"], 2, r'\{"rolling":true\}\n\Z', r"pentazo-replay: line 3"),
        ]
    return common + [
        (["hint", "--help"], 2, r"\Z", r"usage: pentazo-advisor "),
        (["hint", "./--help"], 2, r"\Z", r"pentazo-advisor: line 3"),
    ]


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, version = pathlib.Path(argv[1]).resolve(), argv[2]
    failures = []
    with tempfile.TemporaryDirectory() as work:
        (pathlib.Path(work) / "--help").write_text(DASHED_SCRIPT, encoding="utf-8")
        for arguments, status, out, err in cases(program.name, version):
            run = subprocess.run([program, *arguments], cwd=work, capture_output=True, text=True,
                                 stdin=subprocess.DEVNULL, timeout=60)
            call = " ".join([program.name, *arguments])
            if run.returncode != status:
                failures.append(f"{call}: status {run.returncode}, expected {status}")
            for stream, text, pattern in (("stdout", run.stdout, out), ("stderr", run.stderr, err)):
                if not re.match(pattern, text):
                    failures.append(f"{call}: {stream} {text[:200]!r} does not match {pattern!r}")
    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
