# SPDX-License-Identifier: GPL-3.0-or-later
"""A throw-away desktop for accessibility checks: a virtual X server, a window
manager, and a D-Bus session on which the accessibility bus starts when asked
for. Everything it starts is in one process group, ended as a whole.

As a command it runs another command on such a desktop:

    desktop.py [--timeout SECONDS] COMMAND [ARGUMENTS...]

and exits with the command's status, 77 when a tool is missing (the check
is then skipped), or 1 when the desktop did not come up or the command ran
out of time."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "lib"))
from virtual_desktop import DesktopFailed, start_window_manager, start_x_server, stop  # noqa: E402

SKIP = 77
INNER = "PENTAZO_A11Y_DESKTOP"  # set inside the D-Bus session this script makes
AT_SPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def missing_tools():
    """The tools the desktop needs that are not installed."""
    missing = [tool for tool in ("Xvfb", "dbus-run-session", "dbus-send", "openbox", "xdotool")
               if not shutil.which(tool)]
    if not os.access(AT_SPI_LAUNCHER, os.X_OK):
        missing.append(AT_SPI_LAUNCHER)
    return missing


def start_accessibility_bus():
    """Starts the accessibility bus, as a desktop session does at login: Qt
    looks for it when the program starts and does not wait for it later."""
    asked = subprocess.run(["dbus-send", "--session", "--print-reply", "--reply-timeout=10000",
                            "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=15)
    if asked.returncode != 0 or "unix:" not in asked.stdout:
        raise DesktopFailed("the accessibility bus did not start: " + asked.stdout.strip())


class Desktop:
    """Inside the D-Bus session: the X server and the window manager. `env` is
    the environment a program on this desktop runs with, accessibility on."""

    def __init__(self, size="800x600"):
        self.size = size

    def __enter__(self):
        self._processes = []
        server, display = start_x_server(self.size)
        self.display = display
        self._processes.append(server)
        # A window manager activates new windows and gives the focus back to
        # a window when its dialog closes, as on a desktop.
        self._processes.append(start_window_manager(display))
        start_accessibility_bus()
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        os.environ["DISPLAY"] = display
        return self

    def __exit__(self, *exc):
        stop(*reversed(self._processes))
        return False


def run_in_session(argv, timeout):
    """Runs argv again inside a fresh D-Bus session, in a process group of its
    own that is ended whole afterwards; returns its exit status."""
    # A runtime folder of its own: the accessibility bus puts its socket
    # there, and would otherwise share one in the home folder with every
    # other session of the same user on the machine.
    runtime = tempfile.mkdtemp(prefix="pentazo-a11y-run-")
    child = subprocess.Popen(["dbus-run-session", "--", sys.executable] + argv, start_new_session=True,
                             env=dict(os.environ, XDG_RUNTIME_DIR=runtime, **{INNER: "1"}))
    try:
        return child.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        print(f"FAILED: still running after {timeout} s", file=sys.stderr)
        return 1
    finally:
        # The accessibility bus and its registry were started by the session
        # bus inside the group; nothing of it outlives the check.
        try:
            os.killpg(child.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        child.wait()
        shutil.rmtree(runtime, ignore_errors=True)


def run_outside(script, argv, missing, timeout):
    """Outside the session: skips the check when a tool is missing (SKIP), or
    runs the script with argv inside a fresh one; returns the exit status."""
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    return run_in_session([os.path.abspath(script)] + argv, timeout)


def main(argv):
    timeout = 60.0
    if len(argv) >= 2 and argv[0] == "--timeout":
        timeout, argv = float(argv[1]), argv[2:]
    if not argv:
        print(__doc__, file=sys.stderr)
        return 2
    if os.environ.get(INNER) != "1":
        return run_outside(__file__, ["--timeout", str(timeout)] + argv, missing_tools(), timeout + 10)
    try:
        with Desktop() as desktop:
            return subprocess.run(argv, env=desktop.env, timeout=timeout).returncode
    except DesktopFailed as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    except subprocess.TimeoutExpired:
        print(f"FAILED: {argv[0]} still running after {timeout} s", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
