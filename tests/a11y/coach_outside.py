# SPDX-License-Identifier: GPL-3.0-or-later
"""The coach from outside, as a player sees it and a screen reader hears it,
on virtual desktops with a window manager and the accessibility bus: a
1366 x 768 laptop screen, a 1024 x 768 one with no room beside the game, and
a 1366 x 768 screen at twice the scale (2732 x 1536 pixels).

    coach_outside.py PROGRAM [--screenshots FOLDER]

On each: Game > Coach shows its advice at once (the time from the click to
the advice on the accessibility bus is printed as a figure, never judged);
the coach is a window ("frame") that leaves the focus in the game, lies whole
on the screen, no taller than the game and beside it, hiding none of it. On
the first: Return rolls and the news ends with the coach's advice; Esc in the
coach and in the History window closes it and hands the keys back to the game.
--screenshots saves pictures of the game with its coach there.

Runs itself on throw-away desktops (desktop.py). Exit status 0 when all held,
1 when not, 77 when a tool is missing."""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
from accessible import missing_bindings  # noqa: E402
from play_by_keys import APP_NAME, WAIT, Failed, Game  # noqa: E402

COACH = "Pentazo Coach"
HISTORY = "Pentazo Game History"
SCREENS = [("1366x768", "1"), ("1024x768", "1"), ("2732x1536", "2")]
NEWS_WITH_ADVICE = re.compile(r"^Rolled \d, \d, \d, \d, \d\. Roll 2 of 3\. Coach: (hold dice? [0-9, and]+|roll all five "
                              r"again|keep all five), \d+\.\d\d on average\.$")


def window_id(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=WAIT).stdout.split()
    return found[0] if found else None


def frame_rect(title):
    """The window's place on the screen with the window manager's frame: x, y, width, height."""
    wid = window_id(title)
    if wid is None:
        raise Failed(f"no window titled {title!r}")
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], stdout=subprocess.PIPE, text=True,
                           timeout=WAIT, check=True).stdout
    geometry = dict(line.split("=", 1) for line in shell.split())
    extents = subprocess.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], stdout=subprocess.PIPE, text=True,
                             timeout=WAIT).stdout
    left, right, top, bottom = (int(n) for n in re.findall(r"\d+", extents.split("=", 1)[-1])[:4]) \
        if "=" in extents else (0, 0, 0, 0)
    # Under a reparenting window manager getwindowgeometry gives the client
    # area's place with the frame's offset added once more.
    return (int(geometry["X"]) - 2 * left, int(geometry["Y"]) - 2 * top, int(geometry["WIDTH"]) + left + right,
            int(geometry["HEIGHT"]) + top + bottom)


def intersects(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def inside(inner, outer):
    return (inner[0] >= outer[0] and inner[1] >= outer[1] and inner[0] + inner[2] <= outer[0] + outer[2]
            and inner[1] + inner[3] <= outer[1] + outer[3])


def x_focus():
    return subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, timeout=WAIT).stdout.strip()


class CoachCheck:
    def __init__(self, game):
        self.game = game
        self.Role = game.Atspi.Role

    def top_window(self, title):
        for index in range(self.game.app.get_child_count()):
            window = self.game.app.get_child_at_index(index)
            if window is not None and window.get_name() == title and self.game.has(window, "SHOWING"):
                return window
        return None

    def menu_item(self, name):
        for node in self.game.walk(self.game.app):
            if node.get_role() == self.Role.MENU_ITEM and node.get_name() == name:
                return node
        raise Failed(f"no menu item {name!r}")

    def advice(self, coach):
        for node in self.game.walk(coach):
            if node.get_role() == self.Role.LABEL and "on average" in (node.get_name() or ""):
                return node.get_name()
        return None

    def open_coach(self):
        """Game > Coach; returns the coach and the seconds to its advice."""
        item = self.menu_item("Coach")
        started = time.monotonic()
        item.do_action(0)
        coach = self.game.wait_for(lambda: self.top_window(COACH), "the coach window")
        self.game.wait_for(lambda: self.advice(coach), "the coach's advice")
        return coach, time.monotonic() - started

    def check_placement(self, size):
        screen = (0, 0) + tuple(int(n) for n in size.split("x"))
        game, coach = frame_rect(APP_NAME), frame_rect(COACH)
        if not inside(coach, screen):
            raise Failed(f"the coach {coach} is not whole on the screen {screen}")
        if not inside(game, screen):
            raise Failed(f"the game {game} is not whole on the screen {screen}")
        if intersects(game, coach):
            raise Failed(f"the coach {coach} covers part of the game {game}")
        if coach[3] > game[3]:
            raise Failed(f"the coach {coach} is taller than the game {game}")
        return game, coach

    def screenshot(self, display, folder, name, game, coach):
        if not folder:
            return
        left, top = min(game[0], coach[0]), min(game[1], coach[1])
        right = max(game[0] + game[2], coach[0] + coach[2])
        bottom = max(game[1] + game[3], coach[1] + coach[3])
        path = os.path.join(folder, name)
        subprocess.run(["import", "-display", display, "-window", "root", "-crop",
                        f"{right - left}x{bottom - top}+{left}+{top}", "+repage", "-strip", path],
                       check=True, timeout=30)
        print(f"saved {path}")


def check_screen(program, size, scale, folder):
    with desktop.Desktop(size) as session:
        env = dict(session.env, QT_SCALE_FACTOR=scale)
        game = Game(program, env, ["--seed", "7"])
        try:
            check = CoachCheck(game)
            game.wait_for(lambda: x_focus() == APP_NAME, "the game's window active")
            coach, seconds = check.open_coach()
            print(f"[figures] {size} at {scale}x: Game > Coach to the advice on the accessibility bus: "
                  f"{seconds * 1000:.0f} ms")
            if coach.get_role() != check.Role.FRAME:
                raise Failed(f"the coach is a {coach.get_role_name()}, not a window")
            # The window manager would have given it the focus by now.
            game.pump(0.3)
            if x_focus() != APP_NAME:
                raise Failed(f"opening the coach took the focus from the game to {x_focus()!r}")
            game_rect, coach_rect = check.check_placement(size)
            print(f"  game {game_rect}, coach {coach_rect}")
            if size != "1366x768":
                check.screenshot(session.display, folder, f"coach-{size}-{scale}x.png", game_rect, coach_rect)
                return

            # A roll by key: its news ends with the coach's advice.
            game.key("Return")
            news = game.wait_for(lambda: NEWS_WITH_ADVICE.match(game.news()) and game.news(), "the news with advice")
            print(f"  news: {news}")
            game.key("1")
            game.wait_for(lambda: "(yours)" in " ".join(n.get_name() or "" for n in game.walk(coach)),
                          "the player's hold marked in the coach")
            game.pump(0.3)
            check.screenshot(session.display, folder, "coach.png", game_rect, coach_rect)

            # Esc in the coach closes it and gives the keys back to the game.
            subprocess.run(["xdotool", "windowactivate", "--sync", window_id(COACH)], timeout=WAIT, check=True)
            game.wait_for(lambda: x_focus() == COACH, "the coach active")
            game.key("Escape")
            game.wait_for(lambda: check.top_window(COACH) is None and x_focus() == APP_NAME,
                          "the coach closed and the game active after Esc")

            # The same for the history.
            check.menu_item("History").do_action(0)
            history = game.wait_for(lambda: check.top_window(HISTORY), "the history window")
            if history.get_role() != check.Role.FRAME:
                raise Failed(f"the history is a {history.get_role_name()}, not a window")
            game.wait_for(lambda: x_focus() == HISTORY, "the history active")
            game.key("Escape")
            game.wait_for(lambda: check.top_window(HISTORY) is None and x_focus() == APP_NAME,
                          "the history closed and the game active after Esc")
            # The game's keys work again: Return rolls.
            game.key("Return")
            game.wait_for(lambda: game.news().startswith("Rolled ") and "Roll 3 of 3" in game.news(),
                          "a roll by Return after Esc")
        finally:
            game.close()


def main(argv):
    args = list(argv)
    folder = None
    if "--screenshots" in args:
        at = args.index("--screenshots")
        folder = os.path.abspath(args[at + 1])
        del args[at:at + 2]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(args[0])
    if os.environ.get(desktop.INNER) != "1":
        missing = desktop.missing_tools()
        missing += [tool for tool in ("xprop", "import") if not __import__("shutil").which(tool)]
        return desktop.run_outside(__file__, argv, missing + missing_bindings(), 170)
    try:
        for size, scale in SCREENS:
            print(f"== {size} at {scale}x")
            check_screen(program, size, scale, folder)
    except (Failed, desktop.DesktopFailed) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
