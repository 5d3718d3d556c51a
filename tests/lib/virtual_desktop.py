# SPDX-License-Identifier: GPL-3.0-or-later
"""A virtual screen for the checks that start a program from outside: an X
server on a free display, and a window manager that frames and activates
windows as a desktop's does. Shared by the package, window-frame, Windows
and accessibility checks."""

import os
import subprocess
import tempfile
import time

# The checks read the program's own English texts: whatever language the
# machine that runs them speaks, the programs they start speak English.
# LANGUAGE comes first where the program looks for its language, and English
# there loads no catalogue (ui/desktop/translations.cpp).
os.environ["LANGUAGE"] = "en"


class DesktopFailed(Exception):
    """The virtual screen could not be set up; the check cannot run."""


def wait_until(condition, seconds, step=0.02):
    """Calls `condition` until it gives a true value or `seconds` have passed;
    returns its last value."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(step)
    return condition()


def start_x_server(size="1024x768"):
    """Xvfb on a display number it picks itself, so that servers of other
    checks running at the same time never collide; returns the server and the
    display name (":N")."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset", "-screen", "0",
                               f"{size}x24"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        number = announced.readline().strip()
    if not number:
        stop(server)
        raise DesktopFailed("Xvfb did not start")
    return server, f":{number}"


def start_window_manager(display, seconds=60.0):
    """openbox on `display`, once it manages the screen (it runs its start-up
    command only then); returns the process."""
    with tempfile.TemporaryDirectory(prefix="pentazo-wm-") as folder:
        ready = os.path.join(folder, "ready")
        env = dict(os.environ, DISPLAY=display)
        env.pop("SESSION_MANAGER", None)
        manager = subprocess.Popen(["openbox", "--sm-disable", "--startup", f"touch {ready}"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_until(lambda: os.path.exists(ready) or manager.poll() is not None, seconds):
            stop(manager)
            raise DesktopFailed("the window manager did not start")
    if manager.poll() is not None:
        raise DesktopFailed(f"the window manager ended with {manager.returncode}")
    return manager


def stop(*processes):
    """Ends each process, politely first."""
    for process in processes:
        if process is None or process.poll() is not None:
            continue
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
