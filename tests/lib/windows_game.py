# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program under Wine on a virtual X server, played as a player
would, for the checks of the zip and of the installer: the main window's
layout, clicks on Roll, the dice and a category, the close question, and
screenshots taken with ImageMagick.
"""

import contextlib
import os
import subprocess
import sys
import time

import x11_window
from virtual_desktop import DesktopFailed, start_window_manager, start_x_server, stop, wait_until

MAIN_TITLE = "Halvorn Pentazo"
CLIENT_WIDTH = 354
CLIENT_HEIGHT_BELOW_MENU = 451
# Where the window's layout puts the Roll button's middle, the five die
# pictures (38 x 38, in their panels in the dice box), the Chance selector and
# its score cell, below the menu bar.
ROLL_BUTTON = (7 + 220 + 75 // 2, 104 + 20 + 25 // 2)
DIE_PICTURES = [(7 + panel_x + 1, 8 + 16 + 1) for panel_x in (23, 87, 149, 213, 277)]
DIE_SIZE = 38
CHANCE_SELECTOR = (164 + 6, 329 + 8)
CHANCE_CELL = (257, 329, 49, 17)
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


def wine_server(wine):
    return os.path.join(os.path.dirname(wine), "wineserver")


def start_wine(wine, env):
    """Wine's server, kept 5 s after its last program, and its services,
    started apart from any program and without their output; a prefix is made
    when there is none."""
    quiet = dict(env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run([wine_server(wine), "-p5"], **quiet)  # fails when one runs already, which is as good
    subprocess.run([wine, "wineboot"], check=True, **quiet)


@contextlib.contextmanager
def wine_program(wine, path, folder, screen, env):
    """The Windows program at path (a Windows path, or one in folder) run
    under Wine in folder, its output in program.log in the screen's work
    folder; yields the process, and kills it afterwards if it still runs."""
    log = (screen.work / "program.log").open("w")
    program = subprocess.Popen([wine, path], cwd=folder, env=env, stdin=subprocess.DEVNULL, stdout=log,
                               stderr=subprocess.STDOUT)
    try:
        yield program
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        log.close()


class WineDesktop:
    """A virtual X server with a window manager, and Wine started on it."""

    def __init__(self, wine, env):
        self.wine, self.env = wine, env
        self._server = self._manager = None

    def start(self, work):
        """Sets env's DISPLAY and starts Wine; returns the Screen (its
        screenshots go into work) and the monotonic time Wine was started at."""
        self._server, display = start_x_server()
        self.env["DISPLAY"] = display
        self._manager = start_window_manager(display)
        screen = Screen(self.env, work)
        started = time.monotonic()
        start_wine(self.wine, self.env)
        return screen, started

    def stop(self):
        """Ends Wine's programs and the desktop, whatever of them started."""
        if "DISPLAY" in self.env:
            subprocess.run([wine_server(self.wine), "-k"], env=self.env, capture_output=True)
        stop(self._manager, self._server)


def run_on_wine_desktop(wine, env, work, check, kept, failures=()):
    """Runs check(screen, started) on a WineDesktop (see start) with env, and
    then says where in work what the check kept is: `kept` names it, e.g.
    ["screenshots", "listings"]. Returns the exit status: 1 when the check
    failed (CheckFailed, DesktopFailed or one of `failures`), else 0."""
    desktop = WineDesktop(wine, env)
    try:
        check(*desktop.start(work))
    except (CheckFailed, DesktopFailed, *failures) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        print(f"the {', '.join(kept)} and the program's output are in {work}", file=sys.stderr)
        return 1
    finally:
        desktop.stop()
    print(f"the {' and '.join(kept)} are in {work}")
    return 0


class MainWindow:
    """The program's main window once it is up: where its parts are on screen."""

    def __init__(self, screen, window):
        self.screen, self.window = screen, window
        x, y, width, height = screen.geometry(window)
        self.x, self.y, self.width, self.height = x, y, width, height
        self.menu_bar = height - CLIENT_HEIGHT_BELOW_MENU
        left, right, top, bottom = screen.frame_extents(window)
        self.framed_area = (x - left, y - top, width + left + right, height + top + bottom)

    def area(self, left, top, width, height):
        """An area of the client below the menu bar, in screen coordinates."""
        return (self.x + left, self.y + self.menu_bar + top, width, height)

    def dice(self):
        return [self.area(die_x, die_y, DIE_SIZE, DIE_SIZE) for die_x, die_y in DIE_PICTURES]

    def click(self, x, y):
        """A click at a point of the client below the menu bar."""
        self.screen.click(self.window, x, self.menu_bar + y)

    def roll(self):
        """A click on Roll; the rolling dialog comes and goes by itself."""
        self.click(*ROLL_BUTTON)
        if not wait_until(lambda: self.screen.titled("Rolling..."), 5.0, 0.02):
            raise CheckFailed("no rolling dialog after a click on Roll")
        if not wait_until(lambda: not self.screen.titled("Rolling..."), 10.0):
            raise CheckFailed("the rolling dialog did not close by itself")
        time.sleep(0.5)

    def hold(self, *dice):
        """Holds dice (1 to 5) by clicks on their pictures."""
        for die in dice:
            die_x, die_y = DIE_PICTURES[die - 1]
            self.click(die_x + DIE_SIZE // 2, die_y + DIE_SIZE // 2)
            time.sleep(0.3)

    def close_with_yes(self, program, report):
        """A close request, its question answered with Return on Yes, the
        default button: the program must end with exit status 0."""
        display = x11_window.Display(self.screen.env["DISPLAY"])
        try:
            display.request_close(int(self.window))
        finally:
            display.close()
        if not wait_until(lambda: self.screen.titled("Confirm"), 10.0):
            raise CheckFailed("a close request after a roll asked no question")
        self.screen.shot("close-question")
        report("a close request asked its question in the box 'Confirm'")
        self.screen.keys("Return")
        if not wait_until(lambda: program.poll() is not None, 20.0):
            raise CheckFailed("the program is still running after Yes to the close question")
        if program.returncode != 0:
            raise CheckFailed(f"the program ended with exit status {program.returncode}")
        report("Yes ended the program with exit status 0")


def wait_for_main_window(program, screen, report):
    """The main window, once the program shows it with its client area as laid out."""
    started = time.monotonic()
    main = wait_until(lambda: program.poll() is not None or screen.titled(MAIN_TITLE), 90.0, 0.2)
    if program.poll() is not None or not main:
        raise CheckFailed(f"no window {MAIN_TITLE!r} came up (program status {program.poll()})")
    report(f"the window {MAIN_TITLE!r} came up {time.monotonic() - started:.1f} s after the start")
    time.sleep(1.0)
    window = MainWindow(screen, main[0])
    report(f"client area {window.width} x {window.height} ({CLIENT_HEIGHT_BELOW_MENU} below a menu bar of "
           f"{window.menu_bar})")
    if window.width != CLIENT_WIDTH:
        raise CheckFailed(f"the client area is {window.width} pixels wide, not {CLIENT_WIDTH}")
    return window
