# SPDX-License-Identifier: GPL-3.0-or-later
"""The coach from outside, as a player sees it and a screen reader hears it,
on virtual desktops with a window manager and the accessibility bus: a
1366 x 768 laptop screen, the same with a desktop font of 10 points (a font
DPI of 107 makes the default 9 points as large), a 1024 x 768 one with no
room beside the game, and a 1366 x 768 screen at twice the scale (2732 x
1536 pixels).

    coach_outside.py PROGRAM [--screenshots FOLDER]

On each: Game > Coach shows its advice at once (the time from the click to
the advice on the accessibility bus is printed as a figure, never judged);
the coach is a window ("frame") that leaves the focus in the game, lies whole
on the screen beside the game, hiding none of it, and at the desktop's
default font no higher inside than the game; a roll by Return brings the
odds from the new position (the time to them on the bus is printed). On the
first: the news ends with the coach's advice; Esc in the coach and in the
History window closes it and hands the keys back to the game; then a whole
game played by keys with the coach closed is reviewed in full when the
coach is opened at its end, the review's figures adding up to the game's
total. On the 1024 x 768 one, closing the coach puts back the game it moved
aside. --screenshots saves pictures of the game with its coach there.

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
# Size, scale, font DPI (None: the default), a name for the pictures.
SCREENS = [("1366x768", "1", None, "coach"), ("1366x768", "1", "107", "coach-10pt"),
           ("1024x768", "1", None, "coach-1024x768"), ("2732x1536", "2", None, "coach-2x")]
ODDS = "With best play from here: median"
# Within a second on a machine of its own; the check allows for a busy one.
ODDS_WAIT = 30.0
NEWS_WITH_ADVICE = re.compile(r"^Rolled \d, \d, \d, \d, \d\. Roll 2 of 3\. Coach: (hold dice? [0-9, and]+|roll all five "
                              r"again|keep all five), \d+\.\d\d on average\.$")


def window_id(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=WAIT).stdout.split()
    return found[0] if found else None


def frame_rect(title, client=False):
    """The window's place on the screen with the window manager's frame: x, y,
    width, height; with client=True, also the height inside the frame."""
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
    rect = (int(geometry["X"]) - 2 * left, int(geometry["Y"]) - 2 * top, int(geometry["WIDTH"]) + left + right,
            int(geometry["HEIGHT"]) + top + bottom)
    return (rect, int(geometry["HEIGHT"])) if client else rect


def intersects(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def inside(inner, outer):
    return (inner[0] >= outer[0] and inner[1] >= outer[1] and inner[0] + inner[2] <= outer[0] + outer[2]
            and inner[1] + inner[3] <= outer[1] + outer[3])


def x_focus_id():
    return subprocess.run(["xdotool", "getwindowfocus"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                          timeout=WAIT).stdout.strip()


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

    def label(self, coach, start):
        """The text of the coach's label that starts with `start`, or None."""
        for node in self.game.walk(coach):
            name = node.get_name() or ""
            if node.get_role() == self.Role.LABEL and name.startswith(start):
                return name
        return None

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

    def check_placement(self, size, default_font):
        screen = (0, 0) + tuple(int(n) for n in size.split("x"))
        (game, game_inside), (coach, coach_inside) = frame_rect(APP_NAME, True), frame_rect(COACH, True)
        if not inside(coach, screen):
            raise Failed(f"the coach {coach} is not whole on the screen {screen}")
        if not inside(game, screen):
            raise Failed(f"the game {game} is not whole on the screen {screen}")
        if intersects(game, coach):
            raise Failed(f"the coach {coach} covers part of the game {game}")
        # A resizable window's frame may have a border of its own at the bottom.
        if default_font and coach_inside > game_inside:
            raise Failed(f"the coach is {coach_inside} high inside, the game {game_inside}")
        return game, coach

    def odds_after_roll(self, coach, news_pattern):
        """Return rolls; the seconds from the key to the odds of the new position on the bus."""
        # The odds' label, found once: its name alone is asked for while waiting.
        label = self.game.wait_for(lambda: next((n for n in self.game.walk(coach) if n.get_role() == self.Role.LABEL
                                                 and (n.get_name() or "").startswith(ODDS)), None),
                                   "the odds of the position before the roll", ODDS_WAIT)
        before = label.get_name()
        started = time.monotonic()
        self.game.key("Return")
        odds = self.game.wait_for(lambda: (lambda text: text.startswith(ODDS) and text != before and text)(
            label.get_name() or ""), "the odds from the new position", ODDS_WAIT)
        seconds = time.monotonic() - started
        self.game.wait_for(lambda: news_pattern.match(self.game.news()), "the news of the roll")
        return odds, seconds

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


def check_screen(program, size, scale, dpi, name, folder):
    with desktop.Desktop(size) as session:
        env = dict(session.env, QT_SCALE_FACTOR=scale)
        if dpi:
            env["QT_FONT_DPI"] = dpi
        game = Game(program, env, ["--seed", "7"])
        try:
            check = CoachCheck(game)
            game.wait_for(lambda: x_focus() == APP_NAME, "the game's window active")
            game_before = frame_rect(APP_NAME)
            coach, seconds = check.open_coach()
            print(f"[figures] {name}, {size} at {scale}x: Game > Coach to the advice on the accessibility bus: "
                  f"{seconds * 1000:.0f} ms")
            if coach.get_role() != check.Role.FRAME:
                raise Failed(f"the coach is a {coach.get_role_name()}, not a window")
            # The window manager would have given it the focus by now.
            game.pump(0.3)
            if x_focus() != APP_NAME:
                raise Failed(f"opening the coach took the focus from the game to {x_focus()!r}")
            game_rect, coach_rect = check.check_placement(size, dpi is None)
            print(f"  game {game_rect}, coach {coach_rect}")

            # A roll by key: its news ends with the coach's advice, and the odds follow.
            odds, seconds = check.odds_after_roll(coach, NEWS_WITH_ADVICE)
            print(f"[figures] {name}: the first roll by Return to the odds on the accessibility bus: "
                  f"{seconds * 1000:.0f} ms")
            print(f"  odds: {odds}")
            game.key("1")
            game.wait_for(lambda: "(yours)" in " ".join(n.get_name() or "" for n in game.walk(coach)),
                          "the player's hold marked in the coach")
            game.pump(0.3)
            check.screenshot(session.display, folder, f"{name}.png", *check.check_placement(size, dpi is None))

            if size == "1024x768":
                if game_rect[:2] == game_before[:2]:
                    raise Failed(f"the game {game_before} did not make room for the coach")
                subprocess.run(["xdotool", "windowactivate", "--sync", window_id(COACH)], timeout=WAIT, check=True)
                game.wait_for(lambda: x_focus() == COACH, "the coach active")
                game.key("Escape")
                game.wait_for(lambda: check.top_window(COACH) is None and x_focus() == APP_NAME,
                              "the coach closed and the game active after Esc")
                game.wait_for(lambda: frame_rect(APP_NAME)[:2] == game_before[:2],
                              f"the game back at {game_before[:2]} (at {frame_rect(APP_NAME)[:2]})")
                return
            if name != "coach":
                return
            print(f"  news: {game.news()}")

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


def play_whole_game(game):
    """A whole game by keys: three rolls a turn, the first open category, every
    box answered with Return once it has the keys; returns the game's total."""
    game_window = x_focus_id()
    total = None

    def answer_box():
        """Answers the box that has the keys, if one has; its text."""
        nonlocal total
        box = game.message_box()
        if not box or x_focus_id() == game_window:
            return None
        if box[1].startswith("Game Over! Game Total of "):
            total = int(re.search(r"(\d+)\.$", box[1]).group(1))
        game.key("Return")
        game.wait_for(lambda: game.message_box() != box or x_focus_id() == game_window, f"the box {box!r} answered")
        return box[1]

    for turn in range(1, 14):
        for roll in (1, 2, 3):
            next_step = "Select Category." if roll == 3 else f"Roll {roll + 1} of 3."
            game.key("Return")
            game.wait_for(lambda: answer_box() is None and game.news().startswith("Rolled ") and
                          game.news().endswith(next_step), f"turn {turn}, roll {roll}")
        choice = game.wait_for(lambda: next((name for name, node in game.selectors.items()
                                             if game.has(node, "FOCUSED")), None), f"turn {turn}: a selector's focus")
        game.key("space")
        game.wait_for(lambda: game.has(game.selectors[choice], "CHECKED"), f"turn {turn}: {choice} chosen")
        game.key("Return")
        game.wait_for(lambda: answer_box() is None and game.news().startswith(f"{choice}: ") and
                      game.news().endswith("Roll 1 of 3."), f"turn {turn}: {choice} scored")
    if total is None:
        raise Failed("no game-over box")
    return total


def check_review_at_the_end(program, folder):
    """A whole game by keys with the coach closed, then Game > Coach: the review."""
    with desktop.Desktop("1366x768") as session:
        game = Game(program, session.env, ["--seed", "11"])
        try:
            check = CoachCheck(game)
            game.wait_for(lambda: x_focus() == APP_NAME, "the game's window active")
            total = play_whole_game(game)
            coach, seconds = check.open_coach()
            review = game.wait_for(lambda: check.label(coach, "Game 1: "), "the review of the game played")
            print(f"[figures] a game of {total} played with the coach closed; the coach opened at its end shows "
                  f"its review {seconds * 1000:.0f} ms after Game > Coach:")
            for line in review.splitlines():
                print(f"  {line}")
            parts = re.search(r"Best play averages (\d+\.\d\d) from the start; your decisions cost (\d+\.\d\d) and "
                              r"the dice (gave|took) (\d+\.\d\d): .* = (\d+)\.00\.", review)
            if not review.startswith(f"Game 1: {total} points.") or not parts:
                raise Failed(f"the review of a game of {total} reads {review!r}")
            start, cost, way, luck, shown = parts.groups()
            luck_cents = round(float(luck) * 100) * (1 if way == "gave" else -1)
            cents = round(float(start) * 100) - round(float(cost) * 100) + luck_cents
            if int(shown) != total or cents != total * 100:
                raise Failed(f"the review's parts add up to {cents / 100:.2f}, the game to {total}")
            session_text = check.label(coach, "Games finished this session: 1.")
            if not session_text:
                raise Failed("the session does not count the game")
            game.pump(0.3)
            check.screenshot(session.display, folder, "coach-review.png", *check.check_placement("1366x768", True))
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
        return desktop.run_outside(__file__, argv, missing + missing_bindings(), 290)
    try:
        for size, scale, dpi, name in SCREENS:
            print(f"== {name}: {size} at {scale}x" + (f", font DPI {dpi}" if dpi else ""))
            check_screen(program, size, scale, dpi, name, folder)
        print("== a whole game with the coach opened at its end")
        check_review_at_the_end(program, folder)
    except (Failed, desktop.DesktopFailed) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
