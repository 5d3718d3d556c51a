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
import subprocess
import sys
import time
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "lib"))
import x11_window  # noqa: E402
from virtual_desktop import DesktopFailed, start_window_manager, start_x_server, stop, wait_until  # noqa: E402

MAIN_TITLE = "Halvorn Pentazo"
CLIENT_WIDTH = 354
CLIENT_HEIGHT_BELOW_MENU = 451
# Where the window's layout puts the Roll button's middle and the five die
# pictures (38 x 38, in their panels in the dice box), below the menu bar.
ROLL_BUTTON = (7 + 220 + 75 // 2, 104 + 20 + 25 // 2)
DIE_PICTURES = [(7 + panel_x + 1, 8 + 16 + 1) for panel_x in (23, 87, 149, 213, 277)]
DIE_SIZE = 38
HELP_MENU_TITLE_X = 62


class CheckFailed(Exception):
    pass


def tool(*command, env, check=True):
    return subprocess.run(command, env=env, capture_output=True, text=True, check=check).stdout


class Screen:
    def __init__(self, env, work):
        self.env, self.work = env, work

    def windows(self):
        """Shown top-level windows with a title, as {id: title}."""
        found = tool("xdotool", "search", "--onlyvisible", "--name", ".", env=self.env, check=False).split()
        titles = {}
        for window in found:
            title = tool("xdotool", "getwindowname", window, env=self.env, check=False).strip()
            if title:
                titles[window] = title
        return titles

    def titled(self, title):
        """Shown windows with exactly this title; quick enough to catch the rolling dialog."""
        pattern = "^" + "".join("\\" + c if c in ".[]()*+?{}|^$\\" else c for c in title) + "$"
        found = tool("xdotool", "search", "--onlyvisible", "--name", pattern, env=self.env, check=False).split()
        return [w for w in found if tool("xdotool", "getwindowname", w, env=self.env, check=False).strip() == title]

    def geometry(self, window):
        """Absolute x, y and the size of a window's client area."""
        info = tool("xwininfo", "-id", window, env=self.env)
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return tuple(int(fields[name]) for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                                                    "Height"))

    def frame_extents(self, window):
        """Left, right, top and bottom of the window manager's frame."""
        text = tool("xprop", "-id", window, "_NET_FRAME_EXTENTS", env=self.env, check=False)
        if "=" not in text:
            return 0, 0, 0, 0
        return tuple(int(part) for part in text.split("=", 1)[1].split(","))

    def shot(self, name, area=None):
        path = self.work / f"{name}.png"
        tool("import", "-window", "root", str(path), env=self.env)
        if area:
            x, y, width, height = area
            tool("convert", str(path), "-crop", f"{width}x{height}+{x}+{y}", "+repage", str(path), env=self.env)
        return path

    def click(self, window, x, y):
        tool("xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1", env=self.env)

    def keys(self, *names):
        tool("xdotool", "key", "--delay", "80", *names, env=self.env)


def colour_count(picture, env):
    return int(tool("identify", "-format", "%k", str(picture), env=env))


def same_picture(first, second, env):
    """Whether two screenshots have the same pixels (ImageMagick counts those that differ)."""
    counted = subprocess.run(["compare", "-metric", "AE", str(first), str(second), "null:"], env=env,
                             capture_output=True, text=True)
    return counted.stderr.strip() == "0"


def roll(screen, main, menu_bar):
    """A click on Roll; the rolling dialog comes and goes by itself."""
    screen.click(main, ROLL_BUTTON[0], menu_bar + ROLL_BUTTON[1])
    if not wait_until(lambda: screen.titled("Rolling..."), 5.0, 0.02):
        raise CheckFailed("no rolling dialog after a click on Roll")
    if not wait_until(lambda: not screen.titled("Rolling..."), 10.0):
        raise CheckFailed("the rolling dialog did not close by itself")
    time.sleep(0.5)


def unpack(package, prefix):
    """The package's folder on drive C:, and no Z: drive."""
    (prefix / "dosdevices" / "z:").unlink(missing_ok=True)
    drive_c = prefix / "drive_c"
    with zipfile.ZipFile(package) as archive:
        top = archive.namelist()[0].split("/")[0]
        shutil.rmtree(drive_c / top, ignore_errors=True)
        archive.extractall(drive_c)
    return drive_c / top


def play(wine, folder, screen, env, report):
    log = (screen.work / "program.log").open("w")
    program = subprocess.Popen([wine, "halvorn-pentazo.exe"], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                               stdout=log, stderr=subprocess.STDOUT)
    try:
        started = time.monotonic()
        main = wait_until(lambda: program.poll() is not None or screen.titled(MAIN_TITLE), 90.0, 0.2)
        if program.poll() is not None or not main:
            raise CheckFailed(f"no window {MAIN_TITLE!r} came up (program status {program.poll()})")
        main = main[0]
        report(f"the window {MAIN_TITLE!r} came up {time.monotonic() - started:.1f} s after the start")
        time.sleep(1.0)
        x, y, width, height = screen.geometry(main)
        menu_bar = height - CLIENT_HEIGHT_BELOW_MENU
        report(f"client area {width} x {height} ({CLIENT_HEIGHT_BELOW_MENU} below a menu bar of {menu_bar})")
        if width != CLIENT_WIDTH:
            raise CheckFailed(f"the client area is {width} pixels wide, not {CLIENT_WIDTH}")
        left, right, top, bottom = screen.frame_extents(main)
        window_area = (x - left, y - top, width + left + right, height + top + bottom)
        dice = [(x + die_x, y + menu_bar + die_y, DIE_SIZE, DIE_SIZE) for die_x, die_y in DIE_PICTURES]
        screen.shot("1-started")

        # Roll: the rolling dialog comes and goes, and the dice are drawn.
        roll(screen, main, menu_bar)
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
        for die_x, die_y in (DIE_PICTURES[0], DIE_PICTURES[2]):
            screen.click(main, die_x + DIE_SIZE // 2, menu_bar + die_y + DIE_SIZE // 2)
            time.sleep(0.3)
        roll(screen, main, menu_bar)
        changed = [n for n in (1, 3) if not same_picture(first[n - 1], screen.shot(f"3-held-die{n}", dice[n - 1]), env)]
        if changed:
            raise CheckFailed(f"held dice {changed} changed on the second roll")
        report("dice 1 and 3, held by clicks on their pictures, stayed as they were on the second roll")
        screen.shot("main-window", window_area)

        # Help > Pentazo Help, with Pentazo.chm in the working folder.
        known = set(screen.windows())
        screen.click(main, HELP_MENU_TITLE_X, menu_bar // 2)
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
        display = x11_window.Display(env["DISPLAY"])
        try:
            display.request_close(int(main))
        finally:
            display.close()
        if not wait_until(lambda: screen.titled("Confirm"), 10.0):
            raise CheckFailed("a close request after a roll asked no question")
        screen.shot("4-close-question")
        report("a close request asked its question in the box 'Confirm'")
        screen.keys("Return")
        if not wait_until(lambda: program.poll() is not None, 20.0):
            raise CheckFailed("the program is still running after Yes to the close question")
        if program.returncode != 0:
            raise CheckFailed(f"the program ended with exit status {program.returncode}")
        report("Yes ended the program with exit status 0")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        log.close()


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    wine, package, work = argv[1], pathlib.Path(argv[2]), pathlib.Path(argv[3]).resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    prefix = pathlib.Path(os.environ["WINEPREFIX"])
    prefix.mkdir(parents=True, exist_ok=True)
    wineserver = os.path.join(os.path.dirname(wine), "wineserver")
    server = manager = None
    env = dict(os.environ)
    screen = None

    def report(line):
        print(f"[figures] wine: {line}", flush=True)

    try:
        server, display = start_x_server()
        env["DISPLAY"] = display
        manager = start_window_manager(display)
        screen = Screen(env, work)
        started = time.monotonic()
        # The server and services start apart from the program, without its output.
        quiet = dict(env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run([wineserver, "-p5"], **quiet)  # fails when one runs already, which is as good
        subprocess.run([wine, "wineboot"], check=True, **quiet)
        report(f"prefix ready in {time.monotonic() - started:.1f} s")
        folder = unpack(package, prefix)
        play(wine, folder, screen, env, report)
    except (CheckFailed, DesktopFailed) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        print(f"the screenshots and the program's output are in {work}", file=sys.stderr)
        return 1
    finally:
        if "DISPLAY" in env:
            subprocess.run([wineserver, "-k"], env=env, capture_output=True)
        stop(manager, server)
    print(f"the screenshots are in {work}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
