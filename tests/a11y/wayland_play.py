# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on Wayland: started on weston's headless compositor with
QT_QPA_PLATFORM=wayland, played for one turn (three rolls and a score)
through the desktop's accessibility bus, and ended by Game > Exit and Yes.
It must end with status 0 and write nothing.

    wayland_play.py PROGRAM

Exit status 0 when it went so, 1 when not, 77 when weston, Qt's Wayland
plugin or the accessibility tools are missing."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
from accessible import AccessibleProgram, Failed, missing_bindings  # noqa: E402

WAIT = 20.0  # seconds any one step may take
WHOLE_RUN = 120.0
QT_WAYLAND_PLUGIN = "libqwayland-generic.so"


def missing_tools():
    missing = [tool for tool in ("weston", "dbus-run-session", "dbus-send") if not shutil.which(tool)]
    if not os.access(desktop.AT_SPI_LAUNCHER, os.X_OK):
        missing.append(desktop.AT_SPI_LAUNCHER)
    plugins = subprocess.run(["sh", "-c", "ls /usr/lib/*/qt6/plugins/platforms/ 2>/dev/null"],
                             stdout=subprocess.PIPE, text=True).stdout.split()
    if QT_WAYLAND_PLUGIN not in plugins:
        missing.append("Qt's Wayland plugin (qt6-wayland)")
    return missing + missing_bindings()


def wait_for(condition, what, seconds=WAIT):
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise Failed(f"{what}: not within {seconds} s")
        time.sleep(0.05)


class Compositor:
    """weston with its headless back end, on a socket of its own."""

    def __enter__(self):
        self.socket = f"pentazo-{os.getpid()}"
        runtime = os.environ["XDG_RUNTIME_DIR"]
        self.log = tempfile.NamedTemporaryFile(prefix="pentazo-weston-", suffix=".log", delete=False)
        self.process = subprocess.Popen(["weston", "--backend=headless-backend.so", f"--socket={self.socket}",
                                         "--idle-time=0", "--width=1024", "--height=768"],
                                        stdout=self.log, stderr=subprocess.STDOUT)
        path = os.path.join(runtime, self.socket)
        try:
            wait_for(lambda: os.path.exists(path) or self.process.poll() is not None, "weston's socket")
        except Failed:
            self.__exit__()
            raise
        if self.process.poll() is not None:
            self.log.close()
            raise desktop.DesktopFailed("weston ended at once: " + open(self.log.name).read()[-2000:])
        return self

    def __exit__(self, *exc):
        desktop.stop(self.process)
        self.log.close()
        os.unlink(self.log.name)
        return False


class Game(AccessibleProgram):
    def __init__(self, program, env):
        super().__init__(WAIT)
        self.start(program, env, ["--seed", "18"])
        self.app = wait_for(self._find_app, "the program on the accessibility bus")
        self.app.set_cache_mask(self.Atspi.Cache.NONE)

    def _find_app(self):
        try:
            return super()._find_app()
        except Failed as ended:
            raise Failed(f"{ended}: {self.process.stdout.read()}") from None

    def find(self, role, name, within=None):
        for node in self.walk(within or self.app):
            if node.get_role() == role and re.fullmatch(name, node.get_name() or ""):
                return node
        return None

    def press(self, node):
        """The control's first action (Press, Toggle, Check), as a screen reader's user gives it."""
        if node.get_n_actions() < 1:
            raise Failed(f"{node.get_name()!r} has no action")
        node.do_action(0)

    def has(self, node, state):
        return node.get_state_set().contains(getattr(self.Atspi.StateType, state))

    def answer_box(self, button):
        """Presses `button` in the open message box, if one is open; returns its text."""
        Role = self.Atspi.Role
        for index in range(self.app.get_child_count()):
            window = self.app.get_child_at_index(index)
            if window is None or window.get_role() not in (Role.ALERT, Role.DIALOG):
                continue
            target = self.find(Role.PUSH_BUTTON, button, window)
            label = self.find(Role.LABEL, ".+", window)
            if target is not None and self.has(window, "SHOWING"):
                self.press(target)
                return label.get_name() if label else ""
        return None


def play(game):
    Role = game.Atspi.Role
    button = wait_for(lambda: game.find(Role.PUSH_BUTTON, "Roll"), "the Roll button")
    label = game.find(Role.LABEL, r"Roll 1 of 3\.")
    if label is None:
        raise Failed("no turn label")
    for roll in (1, 2, 3):
        game.press(button)
        step = "Select Category." if roll == 3 else f"Roll {roll + 1} of 3."
        wait_for(lambda: label.get_name().startswith("Rolled ") and label.get_name().endswith(step),
                 f"roll {roll}: the news {step!r}")
    news = label.get_name()
    chance = game.find(Role.RADIO_BUTTON, "Chance")
    if chance is None or not game.has(chance, "ENABLED"):
        raise Failed("Chance is not open after the third roll")
    game.press(chance)
    wait_for(lambda: game.has(chance, "CHECKED"), "Chance checked")
    score = wait_for(lambda: game.find(Role.PUSH_BUTTON, "Score"), "the Score button")
    game.press(score)
    dice = [int(d) for d in re.match(r"Rolled (\d), (\d), (\d), (\d), (\d)\.", news).groups()]
    wait_for(lambda: label.get_name().startswith(f"Chance: {sum(dice)}."), f"Chance scored {sum(dice)}")
    cell = game.find(Role.LABEL, r"Chance: \d+")
    if cell is None or cell.get_name() != f"Chance: {sum(dice)}":
        raise Failed(f"the Chance cell says {cell.get_name() if cell else None!r}")

    # Game > Exit, and Yes to the question.
    exit_item = game.find(Role.MENU_ITEM, "Exit")
    if exit_item is None:
        raise Failed("no Exit in the menus")
    # The action answers only once its handler returns, which waits for the
    # question box: the press is sent without waiting for that answer.
    game.Atspi.set_timeout(1000, 10000)
    try:
        game.press(exit_item)
    except game.GLib.Error:
        pass
    question = wait_for(lambda: game.answer_box("Yes"), "the exit question")
    if question != "Are you sure you want to exit Pentazo?":
        raise Failed(f"the exit question said {question!r}")
    try:
        status = game.process.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        raise Failed("the program did not end after Yes")
    if status != 0:
        raise Failed(f"the program ended with status {status}")
    print(f"played a turn on Wayland, Chance {sum(dice)}, and left by Game > Exit")


def main(argv):
    if len(argv) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(argv[0])
    if os.environ.get(desktop.INNER) != "1":
        return desktop.run_outside(__file__, argv, missing_tools(), WHOLE_RUN + 20)
    game, output = None, ""
    try:
        desktop.start_accessibility_bus()
        with Compositor() as compositor:
            env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORMTHEME")}
            env.update(WAYLAND_DISPLAY=compositor.socket, QT_QPA_PLATFORM="wayland",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            game = Game(program, env)
            try:
                play(game)
            finally:
                output = game.close()
    except (Failed, desktop.DesktopFailed) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        if output:
            print("the program wrote:\n" + output, file=sys.stderr)
        return 1
    if output.strip():
        print("FAILED: the program wrote:\n" + output, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
