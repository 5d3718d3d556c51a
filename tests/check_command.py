#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command-line program and checks both its exit status and what it
prints, for tests of the programs as a user calls them.

usage: check_command.py --status N [--stdout REGEX] [--stderr REGEX] -- PROGRAM [ARG...]

Each REGEX must be found in its stream (Python's re.search; '.' stops at the
end of a line). A stream with no REGEX given must stay empty.
"""

import argparse
import re
import subprocess
import sys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--status", type=int, required=True)
    parser.add_argument("--stdout")
    parser.add_argument("--stderr")
    parser.add_argument("--timeout", type=float, default=300)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no program to run")

    run = subprocess.run(command, capture_output=True, text=True, timeout=options.timeout,
                         stdin=subprocess.DEVNULL)
    problems = []
    if run.returncode != options.status:
        problems.append(f"exit status {run.returncode}, expected {options.status}")
    for name, text, pattern in (("stdout", run.stdout, options.stdout), ("stderr", run.stderr, options.stderr)):
        if pattern is None and text:
            problems.append(f"{name} should be empty")
        elif pattern is not None and not re.search(pattern, text):
            problems.append(f"{name} does not match {pattern!r}")
    if problems:
        print(f"$ {' '.join(command)}")
        for problem in problems:
            print(f"  {problem}")
        print(f"--- stdout ---\n{run.stdout}--- stderr ---\n{run.stderr}", end="")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
