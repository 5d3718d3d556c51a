#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the Windows package under Wine on a virtual X server with a window
manager, as a player would, and checks what shows:

- the package, unpacked on drive C: (Wine's drive Z: to the host's files is
  taken away, so that nothing outside the package is found), starts and shows
  the window "Halvorn Pentazo" with a client area 354 pixels wide;
- a click on Roll shows the rolling dialog, and then the five dice drawn;
- dice 1 and 3, held by clicks on their pictures, stay as they were on the
  next roll (the window is photographed then: main-window.png);
- the catalogues lie in translations/ beside the program, each with Qt's
  own catalogue of its language;
- Help > Pentazo Help with Pentazo.chm in the working folder: what opens is
  reported (Wine's help viewer, the error box, or nothing);
- a close request asks "Are you sure you want to exit Pentazo?"; Yes, the
  default button, ends the program with exit status 0.

    check_windows_program.py WINE PACKAGE.zip WORK_DIR

WINEPREFIX and the other Wine settings come from the environment. The
screenshots (the main window cropped with its frame, and each step) go into
WORK_DIR.
"""

import os
import pathlib
import shutil
import sys
import time
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "lib"))
from virtual_desktop import wait_until  # noqa: E402
from windows_game import (HELP_MENU_TITLE_X, CheckFailed, colour_count, run_on_wine_desktop,  # noqa: E402
                          same_picture, tool, wait_for_main_window, wine_program)


def unpack(package, prefix):
    """The package's folder on drive C:, and no Z: drive."""
    (prefix / "dosdevices" / "z:").unlink(missing_ok=True)
    drive_c = prefix / "drive_c"
    with zipfile.ZipFile(package) as archive:
        top = archive.namelist()[0].split("/")[0]
        shutil.rmtree(drive_c / top, ignore_errors=True)
        archive.extractall(drive_c)
    return drive_c / top


def check_catalogues(folder, report):
    """The package's catalogues beside the program, each with Qt's own of its
    language for the standard buttons."""
    translations = folder / "translations"
    languages = sorted(path.stem[len("pentazo_"):] for path in translations.glob("pentazo_*.qm"))
    if not languages:
        raise CheckFailed(f"no catalogue in {translations}")
    missing = [f"qtbase_{language}.qm" for language in languages
               if not (translations / f"qtbase_{language}.qm").is_file()]
    if missing:
        raise CheckFailed(f"{translations} lacks Qt's {', '.join(missing)}")
    report(f"catalogues {' '.join(languages)}, each with Qt's own")


def play(wine, folder, screen, env, report):
    with wine_program(wine, "halvorn-pentazo.exe", folder, screen, env) as program:
        main = wait_for_main_window(program, screen, report)
        dice = main.dice()
        screen.shot("1-started")

        # Roll: the rolling dialog comes and goes, and the dice are drawn.
        main.roll()
        report("a click on Roll showed the rolling dialog 'Rolling...'")
        screen.shot("2-rolled")
        # A drawn face has its pips and edges; a blank picture is one colour.
        first = [screen.shot(f"2-rolled-die{n}", die) for n, die in enumerate(dice, 1)]
        colours = [colour_count(picture, env) for picture in first]
        if min(colours) < 3:
            raise CheckFailed(f"after the roll some die pictures are blank (colours in each: {colours})")
        report(f"the five dice are drawn after the roll (colours in each picture: {colours})")

        # Dice 1 and 3 held by clicks on their pictures stay as they were on
        # the next roll; the window is photographed then, in mid-turn.
        main.hold(1, 3)
        main.roll()
        changed = [n for n in (1, 3) if not same_picture(first[n - 1], screen.shot(f"3-held-die{n}", dice[n - 1]), env)]
        if changed:
            raise CheckFailed(f"held dice {changed} changed on the second roll")
        report("dice 1 and 3, held by clicks on their pictures, stayed as they were on the second roll")
        screen.shot("main-window", main.framed_area)

        # Help > Pentazo Help, with Pentazo.chm in the working folder.
        known = set(screen.windows())
        main.screen.click(main.window, HELP_MENU_TITLE_X, main.menu_bar // 2)
        time.sleep(0.5)
        screen.keys("Down", "Return")
        opened = wait_until(lambda: {w: t for w, t in screen.windows().items() if w not in known}, 20.0, 0.2)
        screen.shot("3-help")
        if opened:
            report(f"Help > Pentazo Help opened: {sorted(set(opened.values()))}")
        else:
            report("Help > Pentazo Help opened no window within 20 s")
        for window, title in opened.items():
            if title == "Error":
                screen.keys("Return")
            else:
                tool("xdotool", "windowactivate", "--sync", window, "key", "alt+F4", env=env, check=False)
        wait_until(lambda: not any(w in screen.windows() for w in opened), 10.0)

        # Close: the question, answered with Return on its default button, Yes.
        main.close_with_yes(program, report)


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    wine, package, work = argv[1], pathlib.Path(argv[2]), pathlib.Path(argv[3]).resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    prefix = pathlib.Path(os.environ["WINEPREFIX"])
    prefix.mkdir(parents=True, exist_ok=True)
    env = dict(os.environ)

    def report(line):
        print(f"[figures] wine: {line}", flush=True)

    def check(screen, started):
        report(f"prefix ready in {time.monotonic() - started:.1f} s")
        folder = unpack(package, prefix)
        check_catalogues(folder, report)
        play(wine, folder, screen, env, report)

    return run_on_wine_desktop(wine, env, work, check, ["screenshots"])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
