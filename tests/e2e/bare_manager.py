# SPDX-License-Identifier: GPL-3.0-or-later
"""A window manager at its barest, for the tests: it reparents nothing and
draws no frame, puts every new window at the screen's top-left corner,
gives it the focus, grants every configure request as asked, and tells no
frame of its own accord: the test sets _NET_FRAME_EXTENTS when it likes, as
a manager that reports the frame late would. A size a pager gives
(_NET_MOVERESIZE_WINDOW, as wmctrl -e sends it) it holds from then on, as
a tiling manager holds its tiles: a client's size limits and requests bind
it no more. Runs until it is ended."""
import sys

from Xlib import X, Xatom, display
from Xlib.error import BadWindow
from Xlib.protocol import event

ICCCM_NORMAL_STATE = 1


class BareManager:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.atom = self.display.intern_atom
        # The managed windows, the last given the focus last.
        self.stack = []
        # The windows held at a size a pager gave: window id to (w, h).
        self.held = {}
        self.root.change_attributes(
            event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask
        )
        self.claim_screen()

    def claim_screen(self):
        check = self.root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent)
        for window in (self.root, check):
            window.change_property(
                self.atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW, 32, [check.id]
            )
        check.change_property(
            self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"), 8, b"bare"
        )
        supported = [
            "_NET_ACTIVE_WINDOW",
            "_NET_CLOSE_WINDOW",
            "_NET_FRAME_EXTENTS",
            "_NET_MOVERESIZE_WINDOW",
            "_NET_SUPPORTING_WM_CHECK",
        ]
        self.root.change_property(
            self.atom("_NET_SUPPORTED"),
            Xatom.ATOM,
            32,
            [self.atom(name) for name in supported],
        )
        self.display.sync()

    def run(self):
        while True:
            self.handle(self.display.next_event())

    def handle(self, ev):
        try:
            if ev.type == X.MapRequest:
                self.map(ev.window)
            elif ev.type == X.ConfigureRequest:
                self.configure(ev)
            elif ev.type == X.ClientMessage:
                self.request(ev)
            elif ev.type in (X.UnmapNotify, X.DestroyNotify):
                self.forget(ev.window)
        except BadWindow:
            # A window gone before its request was handled.
            self.forget(ev.window)
        self.display.flush()

    def request(self, ev):
        if ev.client_type == self.atom("_NET_ACTIVE_WINDOW"):
            self.focus(ev.window)
        elif ev.client_type == self.atom("_NET_CLOSE_WINDOW"):
            self.send_protocol(ev.window, "WM_DELETE_WINDOW")
        elif ev.client_type == self.atom("_NET_MOVERESIZE_WINDOW"):
            self.hold(ev.window, ev.data[1])

    def send_protocol(self, window, name):
        window.send_event(
            event.ClientMessage(
                window=window,
                client_type=self.atom("WM_PROTOCOLS"),
                data=(32, [self.atom(name), X.CurrentTime, 0, 0, 0]),
            )
        )

    def map(self, window):
        window.configure(x=0, y=0)
        window.change_property(
            self.atom("WM_STATE"), self.atom("WM_STATE"), 32, [ICCCM_NORMAL_STATE, 0]
        )
        window.map()
        self.focus(window)

    def hold(self, window, data):
        flags, x, y, width, height = data
        values = {}
        for bit, name, value in ((8, "x", x), (9, "y", y), (10, "width", width), (11, "height", height)):
            if flags & (1 << bit):
                values[name] = value
        window.configure(**values)
        geometry = window.get_geometry()
        self.held[window.id] = (geometry.width, geometry.height)

    def configure(self, ev):
        values = {}
        for name, flag in (
            ("x", X.CWX),
            ("y", X.CWY),
            ("width", X.CWWidth),
            ("height", X.CWHeight),
            ("border_width", X.CWBorderWidth),
        ):
            if ev.value_mask & flag:
                values[name] = getattr(ev, name)
        held = ev.window.id in self.held
        if held:
            values["width"], values["height"] = self.held[ev.window.id]
        ev.window.configure(**values)
        if held:
            self.tell_geometry(ev.window)

    def tell_geometry(self, window):
        """A refused size is told as the window stands, in a synthetic
        ConfigureNotify: the server tells nothing where nothing changed."""
        geometry = window.get_geometry()
        window.send_event(
            event.ConfigureNotify(
                window=window,
                event=window,
                above_sibling=X.NONE,
                x=geometry.x,
                y=geometry.y,
                width=geometry.width,
                height=geometry.height,
                border_width=0,
                override=False,
            ),
            event_mask=X.StructureNotifyMask,
        )

    def focus(self, window):
        if window in self.stack:
            self.stack.remove(window)
        self.stack.append(window)
        hints = window.get_wm_hints()
        takes_input = hints is None or not hints.flags & 1 or hints.input
        if takes_input:
            window.set_input_focus(X.RevertToPointerRoot, X.CurrentTime)
        if self.atom("WM_TAKE_FOCUS") in (window.get_wm_protocols() or []):
            self.send_protocol(window, "WM_TAKE_FOCUS")
        self.root.change_property(
            self.atom("_NET_ACTIVE_WINDOW"), Xatom.WINDOW, 32, [window.id]
        )

    def forget(self, window):
        if window not in self.stack:
            return
        was_active = self.stack[-1] == window
        self.stack.remove(window)
        if was_active and self.stack:
            self.focus(self.stack[-1])


if __name__ == "__main__":
    try:
        BareManager().run()
    except KeyboardInterrupt:
        sys.exit(0)
