# SPDX-License-Identifier: GPL-3.0-or-later
"""Just enough of Xlib, through ctypes, to find a program's top-level window by
its title and to ask it to close as a window manager's close button does."""

import ctypes
import ctypes.util

Window = ctypes.c_ulong
Atom = ctypes.c_ulong
CLIENT_MESSAGE = 33
IS_VIEWABLE = 2


class ClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    # XEvent is a union padded to 24 longs.
    _fields_ = [("client_message", ClientMessageEvent), ("pad", ctypes.c_long * 24)]


class WindowAttributes(ctypes.Structure):
    # The head of XWindowAttributes up to map_state, then room for the rest.
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", Window), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("rest", ctypes.c_long * 8)]


def _load_xlib():
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XDefaultRootWindow.restype = Window
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XInternAtom.restype = Atom
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                                ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
    xlib.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
    xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(WindowAttributes)]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    return xlib


class Display:
    def __init__(self, name):
        self._xlib = _load_xlib()
        self._display = self._xlib.XOpenDisplay(name.encode())
        if not self._display:
            raise OSError(f"cannot open X display {name}")

    def close(self):
        self._xlib.XCloseDisplay(self._display)

    def _top_level_windows(self):
        root_return, parent_return = Window(), Window()
        children, count = ctypes.POINTER(Window)(), ctypes.c_uint()
        self._xlib.XQueryTree(self._display, self._xlib.XDefaultRootWindow(self._display),
                              ctypes.byref(root_return), ctypes.byref(parent_return),
                              ctypes.byref(children), ctypes.byref(count))
        windows = [children[i] for i in range(count.value)]
        if children:
            self._xlib.XFree(children)
        return windows

    def _title(self, window):
        name = ctypes.c_char_p()
        if not self._xlib.XFetchName(self._display, window, ctypes.byref(name)) or not name.value:
            return None
        title = name.value.decode("latin-1")
        self._xlib.XFree(name)
        return title

    def _is_shown(self, window):
        attributes = WindowAttributes()
        return (self._xlib.XGetWindowAttributes(self._display, window, ctypes.byref(attributes))
                and attributes.map_state == IS_VIEWABLE)

    def shown_windows_titled(self, title):
        return [w for w in self._top_level_windows() if self._is_shown(w) and self._title(w) == title]

    def request_close(self, window):
        """WM_DELETE_WINDOW, the message a window manager sends for its close button."""
        event = Event()
        message = event.client_message
        message.type = CLIENT_MESSAGE
        message.window = window
        message.message_type = self._xlib.XInternAtom(self._display, b"WM_PROTOCOLS", False)
        message.format = 32
        message.data[0] = self._xlib.XInternAtom(self._display, b"WM_DELETE_WINDOW", False)
        self._xlib.XSendEvent(self._display, window, False, 0, ctypes.byref(event))
        self._xlib.XFlush(self._display)
