# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program played from outside, as a blind player on a desktop
plays it: a whole game with key presses alone (XTest, no pointer), every
step read back through the desktop's accessibility bus (AT-SPI): the dice,
the turn label's news, the focus, the score cells and the message boxes.

    play_by_keys.py PROGRAM [--trace]

Runs itself on a throw-away desktop (desktop.py). Exit status 0 when the game
went as it must, 1 when it did not, 77 when a tool is missing. --trace prints
the accessibility events that followed the first roll, the first hold and the
first score."""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
from accessible import APP_NAME, AccessibleProgram, Failed, missing_bindings  # noqa: E402

WAIT = 10.0  # seconds any one step may take
WHOLE_RUN = 100.0  # seconds the whole check may take

CATEGORIES = ["Ace", "Two", "Three", "Four", "Five", "Six", "3 of a Kind", "4 of a Kind", "Full House",
              "Small Straight", "Large Straight", "Pentazo", "Chance"]
TOTALS = ["Upper total", "Upper bonus", "Game total", "Bonus Pentazo"]
WORDS = ["one", "two", "three", "four", "five", "six"]
FIXED = {"Full House": 25, "Small Straight": 30, "Large Straight": 40, "Pentazo": 50}
EVENTS = ["object:property-change:accessible-name", "object:property-change:accessible-description",
          "object:state-changed:focused", "object:state-changed:checked", "focus:", "window:activate"]


def score(category, dice):
    """What a category gives the dice by the usual reading of its rule; for
    the fixed scores only a guess, used to choose."""
    counts = [dice.count(face) for face in range(1, 7)]
    if category in CATEGORIES[:6]:
        face = CATEGORIES.index(category) + 1
        return face * counts[face - 1]
    if category == "3 of a Kind":
        return sum(dice) if max(counts) >= 3 else 0
    if category == "4 of a Kind":
        return sum(dice) if max(counts) >= 4 else 0
    if category == "Chance":
        return sum(dice)
    faces = set(dice)
    present = {
        "Full House": sorted(counts)[-2:] == [2, 3],
        "Small Straight": any(set(run) <= faces for run in ([1, 2, 3, 4], [2, 3, 4, 5], [3, 4, 5, 6])),
        "Large Straight": faces in ({1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}),
        "Pentazo": max(counts) == 5,
    }[category]
    return FIXED[category] if present else 0


class Game(AccessibleProgram):
    """The program on the desktop, its accessible tree and what it sends."""

    def __init__(self, program, env, args=()):
        super().__init__(WAIT)
        self.events = []
        self.started = time.monotonic()
        self._listener = self.Atspi.EventListener.new(self._on_event)
        for kind in EVENTS:
            self._listener.register(kind)
        self.start(program, env, args)
        try:
            self.app = self.wait_for(self._find_app, "the program on the accessibility bus", 20.0)
            # Every name read afresh from the program, never from a cache.
            self.app.set_cache_mask(self.Atspi.Cache.NONE)
            self._find_controls()
        except Exception:
            self.close()
            raise

    # -- the accessible tree

    def _find_controls(self):
        Role = self.Atspi.Role
        self.dice, self.holds, self.selectors, self.cells = {}, {}, {}, {}
        self.turn_label = None
        frames = [c for c in self.walk(self.app) if c.get_role() == Role.FRAME and c.get_name() == APP_NAME]
        if not frames:
            raise Failed("no main window in the accessible tree")
        cell_pattern = re.compile(r"^(" + "|".join(map(re.escape, CATEGORIES + TOTALS)) + r"): ")
        for node in self.walk(frames[0]):
            role, name = node.get_role(), node.get_name()
            if role == Role.IMAGE and (m := re.match(r"^Die (\d): ", name)):
                self.dice[int(m.group(1))] = node
            elif role == Role.CHECK_BOX and (m := re.match(r"^Hold die (\d)", name)):
                self.holds[int(m.group(1))] = node
            elif role == Role.RADIO_BUTTON and name in CATEGORIES:
                self.selectors[name] = node
            elif role == Role.LABEL and (m := cell_pattern.match(name)):
                self.cells[m.group(1)] = node
            elif role == Role.LABEL and name == "Roll 1 of 3.":
                self.turn_label = node
        found = (len(self.dice), len(self.holds), len(self.selectors), len(self.cells))
        if found != (5, 5, 13, 17) or self.turn_label is None:
            raise Failed(f"the tree lacks controls: dice, hold boxes, selectors, cells = {found}, "
                         f"turn label {'found' if self.turn_label else 'missing'}")

    def has(self, node, state):
        return node.get_state_set().contains(getattr(self.Atspi.StateType, state))

    def news(self):
        return self.turn_label.get_name()

    def focused(self):
        """The control that has the focus, among those the game moves it to."""
        for node in [self.turn_label] + list(self.holds.values()) + list(self.selectors.values()):
            if self.has(node, "FOCUSED"):
                return node
        return None

    def message_box(self):
        """The open message box: its title and its text, or None."""
        Role = self.Atspi.Role
        for index in range(self.app.get_child_count()):
            try:
                window = self.app.get_child_at_index(index)
                if window is None or window.get_role() not in (Role.ALERT, Role.DIALOG):
                    continue
                if not self.has(window, "SHOWING"):
                    continue
                texts = [n.get_name() for n in self.walk(window) if n.get_role() == Role.LABEL and n.get_name()]
            except self.GLib.Error:
                continue  # the rolling dialog, gone while it was looked at
            if texts:
                return window.get_name(), texts[0]
        return None

    # -- events and time

    def _on_event(self, event):
        try:
            source = event.source
            self.events.append((time.monotonic() - self.started, event.type, event.detail1,
                                source.get_role_name(), source.get_name(), source.get_description()))
        except Exception as error:  # an object already gone
            self.events.append((time.monotonic() - self.started, event.type, event.detail1, "?", str(error), ""))

    def pump(self, seconds=0.0):
        context = self.GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= deadline:
                return
            time.sleep(0.005)

    def wait_for(self, condition, what, seconds=WAIT):
        deadline = time.monotonic() + seconds
        while True:
            self.pump()
            result = condition()
            if result:
                return result
            if time.monotonic() >= deadline:
                focus = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], stdout=subprocess.PIPE,
                                       stderr=subprocess.STDOUT, text=True, timeout=WAIT).stdout.strip()
                raise Failed(f"{what}: not within {seconds} s (X focus on {focus!r}, the tree's focus on "
                             f"{self.focused().get_name() if self.focused() else None!r})")
            if time.monotonic() - self.started > WHOLE_RUN:
                raise Failed(f"{what}: the whole check ran out of time")
            time.sleep(0.01)

    def key(self, name):
        mark = len(self.events)
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, timeout=WAIT)
        return mark

    def events_since(self, mark):
        return self.events[mark:]


def names_of_dice(dice, held):
    return [f"Die {n}: {WORDS[face - 1]}" + (", held" if held[n - 1] else "") for n, face in enumerate(dice, 1)]


def play(game, trace):
    """A whole game: three rolls a turn, die 1 held in the first turn, the
    best open category by the arrows, Return to score, Return in every box."""
    traced = {}
    scored = {}
    bonuses = 0
    for turn in range(1, 14):
        held = [False] * 5
        dice = None
        for roll in (1, 2, 3):
            next_step = "Select Category." if roll == 3 else f"Roll {roll + 1} of 3."
            mark = game.key("KP_Enter" if turn == 1 and roll == 1 else "Return")

            def rolled():
                box = game.message_box()
                if box and box[1].startswith("Congratulations"):
                    game.key("Return")  # the bonus message
                    return False
                news = game.news()
                return news.startswith("Rolled ") and news.endswith(next_step) and news
            news = game.wait_for(rolled, f"turn {turn}, roll {roll}: the news of the roll")
            before = dice
            dice = [int(d) for d in re.match(r"Rolled (\d), (\d), (\d), (\d), (\d)\.", news).groups()]
            if "Bonus Pentazo" in news:
                bonuses += 1
            else:
                names = [game.dice[n].get_name() for n in range(1, 6)]
                # The third roll lets every die go.
                if names != names_of_dice(dice, held if roll < 3 else [False] * 5):
                    raise Failed(f"turn {turn}, roll {roll}: the dice say {names} after {news!r}")
            if held[0] and dice[0] != before[0]:
                raise Failed(f"turn {turn}: die 1 was held at {before[0]} but shows {dice[0]}")
            if roll < 3:
                game.wait_for(lambda: game.focused() == game.turn_label, f"turn {turn}, roll {roll}: focus home")
            else:
                first = next(c for c in CATEGORIES if game.has(game.selectors[c], "ENABLED"))
                game.wait_for(lambda: game.focused() == game.selectors[first],
                              f"turn {turn}: the focus on the first open selector, {first}")
                # The news, then the points the dice would score there.
                described = game.selectors[first].get_description()
                if not re.fullmatch(re.escape(news) + r" Scores \d+", described):
                    raise Failed(f"turn {turn}: {first} describes itself as {described!r}, "
                                 "not as the news and its points")
            if turn == 1 and roll == 1:
                game.pump(0.3)
                traced["roll"] = game.events_since(mark)
                # Hold die 1 with its number key.
                mark = game.key("1")
                held[0] = True
                expected = f"Die 1: {WORDS[dice[0] - 1]}, held. Roll 2 of 3."
                game.wait_for(lambda: game.news() == expected, f"the news of the hold, {expected!r}")
                if not game.has(game.holds[1], "CHECKED"):
                    raise Failed("hold box 1 is not checked after the key 1")
                if game.dice[1].get_name() != f"Die 1: {WORDS[dice[0] - 1]}, held":
                    raise Failed(f"die 1 says {game.dice[1].get_name()!r} after the key 1")
                game.pump(0.3)
                traced["hold"] = game.events_since(mark)

        # The best open category, reached from the first open one by the arrows.
        open_now = [c for c in CATEGORIES if game.has(game.selectors[c], "ENABLED")]
        if bonuses and "Bonus Pentazo" in news:
            choice = "Chance" if "Chance" in open_now else open_now[0]
        else:
            choice = max(open_now, key=lambda c: (score(c, dice), -open_now.index(c)))
        rank, count = open_now.index(choice), len(open_now)
        if rank == 0:
            game.key("space")
        elif rank <= count // 2:
            for _ in range(rank):
                game.key("Down")
        else:
            for _ in range(count - rank):
                game.key("Up")
        game.wait_for(lambda: game.focused() == game.selectors[choice] and
                      game.has(game.selectors[choice], "CHECKED"), f"turn {turn}: {choice} chosen by the arrows")

        mark = game.key("Return")
        answered = set()

        def scored_news():
            box = game.message_box()
            if box and box[1] not in answered:
                answered.add(box[1])
                if box[1].startswith("Game Over!"):
                    scored["Game Over"] = box[1]
                game.key("Return")  # Yes to the zero question, OK to the game-over box
                return False
            news = game.news()
            return news.startswith(f"{choice}: ") and news.endswith("Roll 1 of 3.") and news
        news = game.wait_for(scored_news, f"turn {turn}: the news of scoring {choice}")
        value = int(re.match(re.escape(choice) + r": (\d+)\.", news).group(1))
        expected = score(choice, dice)
        if choice in FIXED:
            if value not in (0, FIXED[choice]):
                raise Failed(f"{choice} scored {value}")
        elif not bonuses and value != expected:
            raise Failed(f"{choice} scored {value} for the dice {dice}, not {expected}")
        scored[choice] = value
        if turn < 13 and game.cells[choice].get_name() != f"{choice}: {value}":
            raise Failed(f"the cell says {game.cells[choice].get_name()!r} after {news!r}")
        game.wait_for(lambda: game.focused() == game.turn_label, f"turn {turn}: the focus back home")
        if turn == 1:
            game.pump(0.3)
            traced["score"] = game.events_since(mark)

    upper = sum(scored[c] for c in CATEGORIES[:6])
    total = sum(v for c, v in scored.items() if c in CATEGORIES) + (35 if upper >= 63 else 0) + 100 * bonuses
    if scored.get("Game Over") != f"Game Over! Game Total of {total}.":
        raise Failed(f"the game-over box said {scored.get('Game Over')!r}, the cells add up to {total}")
    if f"Game total: {total}. New game. Roll 1 of 3." not in news:
        raise Failed(f"the last news was {news!r}")
    still = [game.cells[c].get_name() for c in CATEGORIES + TOTALS if not game.cells[c].get_name().endswith(": open")]
    if still:
        raise Failed(f"cells not open in the next game: {still}")
    print(f"played a game of {total} by keys alone in {time.monotonic() - game.started:.1f} s")
    if trace:
        for what in ("roll", "hold", "score"):
            print(f"-- events after the first {what}:")
            for at, kind, detail, role, name, description in traced.get(what, []):
                extra = f" description={description!r}" if description else ""
                print(f"   {kind} detail1={detail} {role} {name!r}{extra}")


def main(argv):
    args = [a for a in argv if a != "--trace"]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(args[0])
    if os.environ.get(desktop.INNER) != "1":
        return desktop.run_outside(__file__, argv, desktop.missing_tools() + missing_bindings(), WHOLE_RUN + 20)
    game, output = None, ""
    try:
        with desktop.Desktop() as session:
            game = Game(program, session.env)
            try:
                play(game, "--trace" in argv)
            finally:
                output = game.close()
    except (Failed, desktop.DesktopFailed) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        if game is not None:
            print("the last accessibility events:", file=sys.stderr)
            for at, kind, detail, role, name, description in game.events[-40:]:
                print(f"  {at:6.2f} {kind} {detail} {role} {name!r} {description!r}", file=sys.stderr)
        if output:
            print("the program wrote:\n" + output, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
