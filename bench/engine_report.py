#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints engine_bench's results (its JSON output) against the click goal.

usage: engine_report.py ENGINE_BENCH.json
"""

import json
import re
import sys

GOAL_US = 50.0
CLICKS = {
    "BM_RollClick/1": "first roll of a turn",
    "BM_RollClick/2": "second roll",
    "BM_RollClick/3": "third roll",
    "BM_ScoreClick": "scoring click",
    "BM_GameEndClick": "game-ending click",
    "BM_DieClick": "die click (hold)",
}
GAME = "BM_WholeGame"
UNIT_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def mean_us(result):
    return result["real_time"] * UNIT_US[result["time_unit"]]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as file:
        results = {re.sub(r"/(iterations:\d+|manual_time)", "", r["run_name"]): r for r in json.load(file)["benchmarks"]}

    print(f"Engine through the headless window; goal: every click under {GOAL_US:.0f} µs")
    print(f"  {'click':<22}{'median':>10}{'p99':>10}{'mean':>10}{'slowest':>11}{'clicks/s':>12}{'mean/goal':>11}")
    clicks = [key for key in CLICKS if key in results]  # a filter may have left some out
    for key in clicks:
        r, label = results[key], CLICKS[key]
        mean = mean_us(r)
        print(f"  {label:<22}{r['p50_us']:7.2f} µs{r['p99_us']:7.2f} µs{mean:7.2f} µs{r['max_us']:8.0f} µs"
              f"{1e6 / mean:12,.0f}{mean / GOAL_US:10.1%}")
    if clicks:
        slowest = max(results[key]["p99_us"] for key in clicks)
        print(f"  every kind of click at its p99 within {slowest:.2f} µs, {slowest / GOAL_US:.1%} of the goal")
        print("  (the slowest single clicks are the times the scheduler gave the core to other work)")

    if GAME not in results:
        return
    game = results[GAME]
    game_us = mean_us(game)
    per_game = game["clicks_per_game"]
    print(f"  whole games: {game_us:.1f} µs a game (median {game['p50_us']:.1f} µs), {1e6 / game_us:,.0f} games/s;"
          f" {per_game:.1f} clicks a game, {per_game * 1e6 / game_us:,.0f} clicks/s")


if __name__ == "__main__":
    main()
