# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text of the main window and the About box grows with the screen's
pixel ratio: at each ratio above 1, from QT_SCALE_FACTOR or from
QT_SCREEN_SCALE_FACTORS, the ink of each text stands at least 0.9 times the
ratio as high as at ratio 1 (1.8 times at 2).

    check_scaling.py COMMAND...

COMMAND prints the heights (text_heights.cpp): ui_tests --text-heights."""

import os
import subprocess
import sys

RATIOS = [("QT_SCALE_FACTOR", "1.25", 1.25), ("QT_SCALE_FACTOR", "1.5", 1.5), ("QT_SCALE_FACTOR", "2", 2.0),
          ("QT_SCREEN_SCALE_FACTORS", "2", 2.0)]
LEAST = 0.9  # of the ratio


def heights(command, variable=None, value=None):
    env = {k: v for k, v in os.environ.items() if k not in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS")}
    env["QT_QPA_PLATFORM"] = "offscreen"
    if variable:
        env[variable] = value
    output = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            timeout=120, check=True).stdout
    lines = [line.split() for line in output.splitlines() if line.strip()]
    ratio = float(next(words[1] for words in lines if words[0] == "ratio"))
    return ratio, {words[0]: int(words[1]) for words in lines if len(words) == 2 and words[0] != "ratio"}


def main(argv):
    if not argv:
        print(__doc__, file=sys.stderr)
        return 2
    ratio, base = heights(argv)
    if ratio != 1:
        print(f"FAILED: the plain run draws at ratio {ratio}, not 1", file=sys.stderr)
        return 1
    failed = False
    for variable, value, expected in RATIOS:
        ratio, scaled = heights(argv, variable, value)
        if abs(ratio - expected) > 0.01:
            print(f"FAILED: {variable}={value} draws at ratio {ratio}, not {expected}")
            failed = True
            continue
        growth = {name: scaled[name] / base[name] for name in base if base[name] > 0}
        lowest = min(growth, key=growth.get)
        print(f"[figures] {variable}={value}: ink grows {growth[lowest]:.2f} times at the least ({lowest}: "
              f"{base[lowest]} -> {scaled[lowest]} px)")
        for name, factor in sorted(growth.items()):
            if factor < LEAST * expected:
                print(f"FAILED: {variable}={value}: {name} stands {scaled[name]} px high, {base[name]} px at ratio 1")
                failed = True
    empty = [name for name, height in base.items() if height == 0]
    if empty:
        print(f"FAILED: no ink found for {', '.join(empty)}")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
