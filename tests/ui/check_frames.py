#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program under a window manager that draws frames (openbox on a virtual X
server), measured from outside as a player's screen shows it: the main window,
the About box and the rolling dialog open centred, frame included, within a
pixel; the history window opened over a main window at the screen's left edge
stays on the screen, flush with that edge.

Usage: check_frames.py PROGRAM
Exit status: 0 passed, 1 failed, 77 a tool is missing (the check is skipped)."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "lib"))
from virtual_desktop import DesktopFailed, start_window_manager, start_x_server, stop, wait_until  # noqa: E402

TOOLS = ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop")
SKIP = 77
CLIENT_HEIGHT = 451  # the main window's client area under its menu bar


class CheckFailed(Exception):
    pass


class Desktop:
    """A virtual X server with openbox on it, and the commands that read it."""

    def __init__(self):
        self.server, display = start_x_server("1280x1024")
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        self.env.pop("SESSION_MANAGER", None)
        try:
            self.wm = start_window_manager(display)
        except DesktopFailed:
            stop(self.server)
            raise

    def close(self):
        stop(self.wm, self.server)

    def run(self, *args):
        try:
            return subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=15).stdout
        except subprocess.TimeoutExpired as timeout:
            raise CheckFailed(f"{args[0]} took too long") from timeout

    def work_area(self):
        numbers = [int(n) for n in re.findall(r"-?\d+", self.run("xprop", "-root", "_NET_WORKAREA"))]
        return tuple(numbers[:4])

    def window(self, title):
        found = self.run("xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(title) + "$").split()
        return found[0] if found else None

    def client(self, window):
        """The client area's x, y, width and height on the screen, or None."""
        info = self.run("xwininfo", "-id", window)
        fields = [re.search(pattern + r":\s+(-?\d+)", info) for pattern in
                  ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
        return tuple(int(field.group(1)) for field in fields) if all(fields) else None

    def frame(self, window):
        """The whole window, frame included, once the window manager framed it."""
        client = self.client(window)
        extents = re.findall(r"\d+", self.run("xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("=")[2])
        if not client or len(extents) != 4:
            return None
        left, right, top, bottom = (int(n) for n in extents)
        x, y, width, height = client
        return (x - left, y - top, width + left + right, height + top + bottom)

    def settled_frame(self, title):
        """The frame of the window with this title once it stops moving."""
        last = None
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            window = self.window(title)
            now = self.frame(window) if window else None
            if now and now == last:
                return now
            last = now
            time.sleep(0.2)
        raise CheckFailed(f"no settled window titled {title!r}")

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def keys(self, *keys):
        self.run("xdotool", "key", *keys)


def wait_for(condition, what, seconds=15):
    if not wait_until(condition, seconds, step=0.01):
        raise CheckFailed(f"timed out waiting for {what}")


def centre(rect):
    x, y, width, height = rect
    return (x + width / 2, y + height / 2)


def expect_centred(what, frame, on):
    (x, y), (cx, cy) = centre(frame), centre(on)
    print(f"{what}: frame {frame}, centre ({x:g}, {y:g}); target ({cx:g}, {cy:g})")
    if abs(x - cx) > 1 or abs(y - cy) > 1:
        raise CheckFailed(f"{what} is not centred within a pixel")


def check(desktop):
    area = desktop.work_area()
    main = desktop.settled_frame("Halvorn Pentazo")
    expect_centred("main window on the work area", main, area)
    window = desktop.window("Halvorn Pentazo")

    def menu_item(title_x, downs):
        # The menu bar has no access keys: a click opens the menu, the arrow
        # keys pick the item.
        x, y, _, height = desktop.client(window)
        desktop.click(x + title_x, y + (height - CLIENT_HEIGHT) // 2)
        time.sleep(0.3)
        desktop.keys(*["Down"] * downs, "Return")

    menu_item(62, 2)  # Help > About
    expect_centred("About box on the main window", desktop.settled_frame("About"), main)
    desktop.keys("Return")
    wait_for(lambda: not desktop.window("About"), "the About box to close")

    # The rolling dialog closes itself after a fifth of a second: its last
    # place before that is the one measured.
    x, y, _, height = desktop.client(window)
    desktop.click(x + 7 + 220 + 37, y + height - CLIENT_HEIGHT + 104 + 20 + 12)
    wait_for(lambda: desktop.window("Rolling..."), "the rolling dialog", seconds=5)
    rolling = None
    while dialog := desktop.window("Rolling..."):
        rolling = desktop.frame(dialog) or rolling
    if not rolling:
        raise CheckFailed("the rolling dialog was never seen framed")
    expect_centred("rolling dialog on the main window", rolling, main)

    # The main window against the left edge: the history window, wider than
    # it, must not open past the edge.
    left_margin = desktop.client(window)[0] - main[0]
    desktop.run("xdotool", "windowmove", window, str(area[0] + left_margin), str(y))
    wait_for(lambda: (desktop.frame(window) or main)[0] == area[0], "the main window to reach the edge")
    main = desktop.settled_frame("Halvorn Pentazo")
    menu_item(20, 2)  # Game > History
    history = desktop.settled_frame("Pentazo Game History")
    print(f"history window over the main window at the left edge: frame {history}")
    if history[0] != area[0]:
        raise CheckFailed("the history window is not flush with the screen's left edge")
    if abs(centre(history)[1] - centre(main)[1]) > 1:
        raise CheckFailed("the history window is not centred on the main window from top to bottom")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    program = None
    try:
        desktop = Desktop()
    except DesktopFailed as failure:
        print(f"FAILED: {failure}")
        return 1
    try:
        with tempfile.TemporaryDirectory() as folder:
            program = subprocess.Popen([os.path.abspath(sys.argv[1])], cwd=folder, env=desktop.env)
            check(desktop)
        print("passed")
        return 0
    except CheckFailed as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        if program:
            program.kill()
            program.wait()
        desktop.close()


if __name__ == "__main__":
    sys.exit(main())
