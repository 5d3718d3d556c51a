#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program under a window manager that draws frames (openbox on a virtual X
server), measured from outside as a player's screen shows it: the main window,
the About box and the rolling dialog open centred, frame included, within a
pixel; the history window opened over a main window at the screen's left edge
stays on the screen, flush with that edge.

Every step waits for what it needs to see, with a deadline generous enough
for a loaded machine, never for a fixed time. The rolling dialog would close
itself after a fifth of a second, which on a busy machine may come before
the window manager has framed it or before this check has seen it: the
program is started with PENTAZO_HOLD_ROLLING_DIALOG, which makes the dialog
wait for a close request before its ticks begin.

Usage: check_frames.py PROGRAM
Exit status: 0 passed, 1 failed, 77 a tool is missing (the check is skipped)."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "lib"))
import x11_window  # noqa: E402
from virtual_desktop import DesktopFailed, start_window_manager, start_x_server, stop, wait_until  # noqa: E402

TOOLS = ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop")
SKIP = 77
CLIENT_HEIGHT = 451  # the main window's client area under its menu bar
# What a step waits at most for the program or the window manager: far more
# than either takes on a loaded machine, under the sanitizers too.
DEADLINE = 60.0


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

    def frame_when(self, title, wanted, what):
        """The frame of the shown window with this title once `wanted(frame)`
        holds; fails with the last frame seen when it never does."""
        seen = []

        def frame():
            window = self.window(title)
            now = self.frame(window) if window else None
            if now:
                seen[:] = [now]
            return now if now and wanted(now) else None

        found = wait_until(frame, DEADLINE, step=0.05)
        if not found:
            last = f"; last seen at {seen[0]}" if seen else "; it was never seen framed"
            raise CheckFailed(f"{what}{last}")
        return found

    def popup_shown(self):
        """Whether a menu of the program is open (Qt marks its windows' type)."""
        for window in self.run("xdotool", "search", "--onlyvisible", "--class", ".").split():
            if "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU" in self.run("xprop", "-id", window, "_NET_WM_WINDOW_TYPE"):
                return True
        return False

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def keys(self, *keys):
        self.run("xdotool", "key", *keys)


def wait_for(condition, what, seconds=DEADLINE):
    if not wait_until(condition, seconds, step=0.05):
        raise CheckFailed(f"timed out waiting for {what}")


def centre(rect):
    x, y, width, height = rect
    return (x + width / 2, y + height / 2)


def centred(frame, on):
    """Whether `frame` is centred on `on` within a pixel."""
    (x, y), (cx, cy) = centre(frame), centre(on)
    return abs(x - cx) <= 1 and abs(y - cy) <= 1


def expect_centred(desktop, title, what, on):
    """Waits for the window with this title to be framed and centred on `on`
    (a window may be moved once more after the window manager framed it, to
    mend its place for its real frame) and returns its frame."""
    frame = desktop.frame_when(title, lambda frame: centred(frame, on), f"{what} is not centred within a pixel")
    (x, y), (cx, cy) = centre(frame), centre(on)
    print(f"{what}: frame {frame}, centre ({x:g}, {y:g}); target ({cx:g}, {cy:g})")
    return frame


def check(desktop, program):
    area = desktop.work_area()
    main = expect_centred(desktop, "Halvorn Pentazo", "main window on the work area", area)
    window = desktop.window("Halvorn Pentazo")

    def menu_item(title_x, downs):
        # The menu bar has no access keys: a click opens the menu, the arrow
        # keys pick the item once it is open.
        wait_for(lambda: not desktop.popup_shown(), "the last menu to close")
        x, y, _, height = desktop.client(window)
        desktop.click(x + title_x, y + (height - CLIENT_HEIGHT) // 2)
        wait_for(desktop.popup_shown, "the menu to open")
        desktop.keys(*["Down"] * downs, "Return")

    menu_item(62, 2)  # Help > About
    expect_centred(desktop, "About", "About box on the main window", main)
    about = desktop.window("About")
    wait_for(lambda: desktop.run("xdotool", "getactivewindow").strip() == about, "the About box to take the focus")
    desktop.keys("Return")
    wait_for(lambda: not desktop.window("About"), "the About box to close")

    # The rolling dialog, held open for this check until it is asked to close.
    x, y, _, height = desktop.client(window)
    desktop.click(x + 7 + 220 + 37, y + height - CLIENT_HEIGHT + 104 + 20 + 12)
    expect_centred(desktop, "Rolling...", "rolling dialog on the main window", main)
    display = x11_window.Display(desktop.env["DISPLAY"])
    try:
        display.request_close(int(desktop.window("Rolling...")))
    finally:
        display.close()
    wait_for(lambda: not desktop.window("Rolling...") or program.poll() is not None, "the rolling dialog to close")

    # The main window against the left edge: the history window, wider than
    # it, must not open past the edge.
    left_margin = desktop.client(window)[0] - main[0]
    desktop.run("xdotool", "windowmove", window, str(area[0] + left_margin), str(y))
    main = desktop.frame_when("Halvorn Pentazo", lambda frame: frame[0] == area[0],
                              "the main window did not reach the screen's left edge")
    menu_item(20, 2)  # Game > History
    history = desktop.frame_when(
        "Pentazo Game History",
        lambda frame: frame[0] == area[0] and abs(centre(frame)[1] - centre(main)[1]) <= 1,
        "the history window is not flush with the screen's left edge, centred on the main window from top to bottom")
    print(f"history window over the main window at the left edge: frame {history}")
    if program.poll() is not None:
        raise CheckFailed(f"the program ended with status {program.returncode}")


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
            program = subprocess.Popen([os.path.abspath(sys.argv[1])], cwd=folder,
                                       env=dict(desktop.env, PENTAZO_HOLD_ROLLING_DIALOG="1"))
            check(desktop, program)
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
