#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays every NAME.script of a folder with pentazo-replay and checks what it
prints against NAME.expected.

An expected file holds one JSON object a line, in the order the replay prints
them. An expected object matches a printed one when every key it names has
the same value; nested objects are compared the same way, so a `state` line
may name only the fields it is about. Lists and other values must be equal,
and so must the history's "Cells", so that no unexpected column slips by.
Lines starting with '#' are comments, except:
    #! status N        the exit status (0 when not given)
    #! stderr TEXT     the start of the message on standard error
"""

import json
import pathlib
import subprocess
import sys


def matches(expected, actual, path="$"):
    if isinstance(expected, dict) and not path.endswith(".Cells"):
        if not isinstance(actual, dict):
            return f"{path}: expected an object, got {actual!r}"
        for key, value in expected.items():
            if key not in actual:
                return f"{path}: missing key {key!r}"
            problem = matches(value, actual[key], f"{path}.{key}")
            if problem:
                return problem
        return None
    if expected != actual or type(expected) is not type(actual):
        return f"{path}: expected {expected!r}, got {actual!r}"
    return None


def check(replay, script):
    expected_file = script.with_suffix(".expected")
    status, stderr_start, expected = 0, "", []
    for number, line in enumerate(expected_file.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("#! status "):
            status = int(line.split()[2])
        elif line.startswith("#! stderr "):
            stderr_start = line[len("#! stderr "):]
        elif line.strip() and not line.startswith("#"):
            expected.append((number, json.loads(line)))

    run = subprocess.run([replay, str(script)], capture_output=True, text=True, timeout=60)
    problems = []
    if run.returncode != status:
        problems.append(f"exit status {run.returncode}, expected {status}; stderr: {run.stderr.strip()}")
    if not run.stderr.startswith(stderr_start) or (not stderr_start and run.stderr):
        problems.append(f"stderr {run.stderr.strip()!r}, expected it to start with {stderr_start!r}")
    printed = run.stdout.splitlines()
    for index, (number, want) in enumerate(expected):
        if index >= len(printed):
            problems.append(f"{expected_file.name}:{number}: nothing printed for {json.dumps(want)[:80]}")
            break
        problem = matches(want, json.loads(printed[index]))
        if problem:
            problems.append(f"{expected_file.name}:{number}: printed line {index + 1}: {problem}")
    if len(printed) > len(expected):
        problems.append(f"{len(printed) - len(expected)} more lines printed than expected, from: {printed[len(expected)]}")
    return problems


def main():
    replay, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    scripts = sorted(folder.glob("*.script"))
    failed = 0
    for script in scripts:
        problems = check(replay, script)
        print(f"{'FAIL' if problems else 'ok  '} {script.name}")
        for problem in problems:
            print(f"     {problem}")
        failed += bool(problems)
    print(f"{len(scripts) - failed} passed, {failed} failed")
    return 1 if failed or not scripts else 0


if __name__ == "__main__":
    sys.exit(main())
