# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop's panels, for the tests: one dock window along each screen edge
given (dock.py left 160 top 80), each reserving its strip through
_NET_WM_STRUT_PARTIAL, as a task bar does. Runs until it is ended."""
import signal
import sys

from Xlib import X, Xatom, Xutil, display

EDGES = ("left", "right", "top", "bottom")


def strip(edge, size, width, height):
    """The window's place (x, y, w, h) and its partial strut: each edge's
    thickness, then the start and end of the strip along the left, right,
    top and bottom edges."""
    strut = [0] * 12
    strut[EDGES.index(edge)] = size
    if edge in ("left", "right"):
        along = 4 + 2 * EDGES.index(edge)
        strut[along : along + 2] = [0, height - 1]
        x = 0 if edge == "left" else width - size
        return (x, 0, size, height), strut
    along = 8 + 2 * (EDGES.index(edge) - 2)
    strut[along : along + 2] = [0, width - 1]
    y = 0 if edge == "top" else height - size
    return (0, y, width, size), strut


def make_dock(connection, edge, size):
    screen = connection.screen()
    (x, y, w, h), strut = strip(edge, size, screen.width_in_pixels, screen.height_in_pixels)
    window = screen.root.create_window(
        x, y, w, h, 0, screen.root_depth, background_pixel=screen.black_pixel
    )
    atom = connection.intern_atom
    # Where it is put, not where the manager would place a window.
    window.set_wm_normal_hints(
        flags=Xutil.USPosition | Xutil.PPosition | Xutil.USSize | Xutil.PSize,
        x=x,
        y=y,
        width=w,
        height=h,
    )
    window.set_wm_name("panel")
    window.set_wm_class("panel", "panel")
    window.change_property(
        atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32, [atom("_NET_WM_WINDOW_TYPE_DOCK")]
    )
    window.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32, strut)
    window.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, strut[:4])
    window.map()


def main(args):
    connection = display.Display()
    for edge, size in zip(args[::2], args[1::2]):
        make_dock(connection, edge, int(size))
    connection.sync()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    while True:
        connection.next_event()


if __name__ == "__main__":
    main(sys.argv[1:])
