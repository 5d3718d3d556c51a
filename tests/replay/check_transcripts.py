#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays every NAME.script of a folder with pentazo-replay and checks what it
prints against NAME.expected.

    check_transcripts.py [--reference OTHER_REPLAY] [RUNNER ...] REPLAY FOLDER

RUNNER, when given, starts the tool (wine64 for the Windows build). With
--reference, every script must also print exactly the bytes, and end with the
exit status, that OTHER_REPLAY gives (the Linux build, for the Windows one).

An expected file holds one JSON object a line, in the order the replay prints
them. An expected object matches a printed one when every key it names has
the same value; nested objects are compared the same way, so a `state` line
may name only the fields it is about. Lists and other values must be equal,
and so must the history's "Cells", so that no unexpected column slips by.
Lines starting with '#' are comments, except:
    #! status N        the exit status (0 when not given)
    #! stderr TEXT     the start of the message on standard error

Line endings are checked byte for byte: pentazo-replay ends every line it
writes with LF alone, on Windows too, so a transcript reads the same whichever
system wrote it. A script reads the same with LF or CRLF endings: each script
is played a second time with CRLF endings from standard input, and must print
the very same bytes.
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


def line_end_problem(name, data):
    """Every line ends in LF alone, the last one too."""
    if b"\r" in data:
        line = data[:data.index(b"\r")].count(b"\n") + 1
        return f"{name} line {line} holds a CR: transcripts end their lines with LF alone, on every system"
    if data and not data.endswith(b"\n"):
        return f"{name} does not end with LF"
    return None


def outcome(run):
    return run.returncode, run.stdout, run.stderr


def first_difference(want, got):
    if want.returncode != got.returncode:
        return f"exit status {want.returncode} there, {got.returncode} here"
    for name in ("stdout", "stderr"):
        a, b = getattr(want, name), getattr(got, name)
        if a != b:
            at = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
            return f"{name} differs from byte {at}: {a[at:at + 40]!r} there, {b[at:at + 40]!r} here"
    return "no difference"


def check(replay, script, reference=None):
    expected_file = script.with_suffix(".expected")
    status, stderr_start, expected = 0, "", []
    for number, line in enumerate(expected_file.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("#! status "):
            status = int(line.split()[2])
        elif line.startswith("#! stderr "):
            stderr_start = line[len("#! stderr "):]
        elif line.strip() and not line.startswith("#"):
            expected.append((number, json.loads(line)))

    run = subprocess.run([*replay, str(script)], capture_output=True, timeout=120)
    problems = []
    for name, data in (("stdout", run.stdout), ("stderr", run.stderr)):
        problem = line_end_problem(name, data)
        if problem:
            problems.append(problem)
    crlf = subprocess.run([*replay, "-"], input=script.read_bytes().replace(b"\n", b"\r\n"),
                          capture_output=True, timeout=120)
    if outcome(crlf) != outcome(run):
        problems.append("the script with CRLF line endings printed other bytes or ended otherwise")
    if reference:
        other = subprocess.run([reference, str(script)], capture_output=True, timeout=120)
        if outcome(other) != outcome(run):
            problems.append(f"{reference} prints other bytes or ends otherwise: {first_difference(other, run)}")
    stdout, stderr = run.stdout.decode("utf-8"), run.stderr.decode("utf-8")
    if run.returncode != status:
        problems.append(f"exit status {run.returncode}, expected {status}; stderr: {stderr.strip()}")
    if not stderr.startswith(stderr_start) or (not stderr_start and stderr):
        problems.append(f"stderr {stderr.strip()!r}, expected it to start with {stderr_start!r}")
    printed = stdout.split("\n")[:-1]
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
    args = sys.argv[1:]
    reference = None
    if args[:1] == ["--reference"] and len(args) > 1:
        reference, args = args[1], args[2:]
    if len(args) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    replay, folder = args[:-1], pathlib.Path(args[-1])
    scripts = sorted(folder.glob("*.script"))
    failed = 0
    for script in scripts:
        problems = check(replay, script, reference)
        print(f"{'FAIL' if problems else 'ok  '} {script.name}")
        for problem in problems:
            print(f"     {problem}")
        failed += bool(problems)
    print(f"{len(scripts) - failed} passed, {failed} failed")
    return 1 if failed or not scripts else 0


if __name__ == "__main__":
    sys.exit(main())
