#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and peak memory of the game against the Qt floor.

Runs each program RUNS times, alternating, on the platform already chosen in
the environment (QT_QPA_PLATFORM, and DISPLAY for xcb). Each program prints
the monotonic clock once its window has painted and its event loop is idle;
the time from just before the process was started to that moment is its
start-up time. The processor time it used until then is printed beside it,
since it varies far less than the wall time when other work shares the
machine. Prints medians and the ratios against the floor.

usage: startup_compare.py RUNS LABEL NAME=COMMAND... (the first is the floor)
"""

import statistics
import subprocess
import sys
import time

WARM_UP_ROUNDS = 2  # fill the page cache and the font caches first
GOAL_RATIO = 1.3
RUN_TIMEOUT_S = 30


def run_once(command):
    """Returns (wall ms to idle, processor ms to idle, peak MiB)."""
    start_ns = time.monotonic_ns()
    done = subprocess.run(command, capture_output=True, text=True, timeout=RUN_TIMEOUT_S, check=False)
    fields = dict(item.split("=", 1) for item in done.stdout.split() if "=" in item)
    if done.returncode != 0 or "idle_ns" not in fields:
        sys.exit(f"startup_compare: {' '.join(command)} failed ({done.returncode}): {done.stderr.strip()}")
    return ((int(fields["idle_ns"]) - start_ns) / 1e6, int(fields["cpu_us"]) / 1e3,
            int(fields["maxrss_kib"]) / 1024)


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    runs, label = int(sys.argv[1]), sys.argv[2]
    programs = [arg.split("=", 1) for arg in sys.argv[3:]]
    samples = {name: [] for name, _ in programs}

    for round_number in range(WARM_UP_ROUNDS + runs):
        for name, command in programs:
            sample = run_once(command.split())
            if round_number >= WARM_UP_ROUNDS:
                samples[name].append(sample)

    medians = {name: [statistics.median(column) for column in zip(*rows)] for name, rows in samples.items()}
    floor_name = programs[0][0]
    floor = medians[floor_name]
    print(f"Start-up under {label}: {runs} runs each, alternating; medians")
    print(f"  {'program':<18}{'to idle':>11}{'ratio':>7}{'processor':>12}{'ratio':>7}{'peak memory':>14}{'ratio':>7}")
    for name, _ in programs:
        wall, cpu, mib = medians[name]
        print(f"  {name:<18}{wall:8.1f} ms{wall / floor[0]:7.2f}{cpu:9.1f} ms{cpu / floor[1]:7.2f}"
              f"{mib:10.1f} MiB{mib / floor[2]:7.2f}")
    print(f"  goal: the game's time to idle and peak memory within {GOAL_RATIO} times {floor_name}'s")


if __name__ == "__main__":
    main()
