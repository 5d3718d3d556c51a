# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a screen reader meets it, for the checks that start it
from outside: started in a folder of its own, found among the applications on
the accessibility bus (AT-SPI), its accessible tree walked."""

import subprocess
import tempfile

APP_NAME = "Halvorn Pentazo"


class Failed(Exception):
    pass


def missing_bindings():
    """The AT-SPI bindings for Python, in a list, when they do not load."""
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        return ["the Atspi bindings for Python (gir1.2-atspi-2.0, python3-gi)"]
    return []


class AccessibleProgram:
    """The program and its application on the accessibility bus; `wait` is
    how many seconds the program may take to end once killed."""

    def __init__(self, wait):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.Atspi, self.GLib = Atspi, GLib
        self._wait = wait

    def start(self, program, env, args=()):
        self._folder = tempfile.TemporaryDirectory()
        self.process = subprocess.Popen([program, *args], cwd=self._folder.name, env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True)

    def close(self):
        """Ends the program; returns what it wrote."""
        if self.process.poll() is None:
            self.process.kill()
        output = self.process.communicate(timeout=self._wait)[0]
        self._folder.cleanup()
        return output

    def _find_app(self):
        """The program's application on the bus, None while it is not there yet."""
        if self.process.poll() is not None:
            raise Failed(f"the program ended with {self.process.returncode}")
        root = self.Atspi.get_desktop(0)
        for index in range(root.get_child_count()):
            app = root.get_child_at_index(index)
            if app is not None and app.get_name() == APP_NAME:
                return app
        return None

    def walk(self, node):
        """The node and all below it, depth first."""
        yield node
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is not None:
                yield from self.walk(child)
