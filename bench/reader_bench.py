# SPDX-License-Identifier: GPL-3.0-or-later
"""How long a player waits, from a key to Orca's words and to its braille,
at each step of a 102 x 102 game played by keyboard: a move between
covered cells (the arrow, Tab), Start, an uncovered cell, the mine, and a
move of the grid's current cell with the grid focused (the review cursor).
Run by `make bench-reader` under the Orca test's harness, which logs every
utterance and braille line with its time.

A sample is the time from just before the key is sent (through XTEST, from
this process) to the first speech line, or braille line, that holds the
step's expected text, taken from the model's board. Nothing within the
deadline is a sample that never came: it ranks above every other, and a
figure that falls on it reads "none".

Every round is a fresh game, since the first-board helper knows only the
first board of a run. The figures, one a line, go to the file named by
BENCH_READER_FIGURES (standard output unless told): the services of the
harness's session write to its standard output too. Everything else goes to
standard error.

Usage: reader_bench.py DIVLAN FIRST_BOARD ORCA_SETTINGS_DIR
Environment: BENCH_READER_ROUNDS, the number of games (20 unless told).
"""

import ctypes
import math
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "a11y"))

from orca_log import BRAILLE, SPEECH, OrcaLog  # noqa: E402

SIZE = 102
MINES = 1000
KINDS = (SPEECH, BRAILLE)
STEPS = ("move_arrow", "move_tab", "start", "cell", "mine", "review")
MOVE_KEYS = {"move_arrow": "Right", "move_tab": "Tab"}
# What a step's text must come within; twenty times the goal of 100 ms.
DEADLINE = 2.0
# Bounds on the steps that set a sample up, generous for a loaded machine.
SETUP = 15.0
# Orca is taken as done with a step once it has been silent this long.
QUIET = 0.3
# Moves along the covered cells before each cell is uncovered.
MOVES = 5
# Review keys with the grid focused, from its first current cell (1, 1),
# and the cell each leaves current: the last is outside the window.
REVIEW = (("Right", 1, 0), ("Down", 1, 1), ("End", SIZE - 1, 1))

LOG = OrcaLog(os.environ["DIVLAN_SPEECH_LOG"])


class SetupFailed(Exception):
    pass


def note(text):
    print(text, file=sys.stderr, flush=True)


def place(col, row):
    return "столбец %d, строка %d" % (col + 1, row + 1)


def mentions(text, want):
    """Whether `text` holds `want` as a whole, case aside: "строка 1" is
    not in "строка 10"."""
    return re.search(r"(?<!\d)%s(?!\d)" % re.escape(want.lower()), text.lower()) is not None


def counts():
    return {kind: len(LOG.stamped(kind)) for kind in KINDS}


def quiet():
    """Waits until Orca has said and brailled nothing for QUIET seconds."""
    deadline = time.monotonic() + SETUP
    seen = counts()
    since = time.monotonic()
    while time.monotonic() - since < QUIET and time.monotonic() < deadline:
        time.sleep(0.02)
        if counts() != seen:
            seen = counts()
            since = time.monotonic()


class Keyboard:
    """Keys sent to the X server through its XTEST extension, with no
    program to start between the clock and the key."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X display")

    def code(self, key):
        return self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(key.encode()))

    def tap(self, code):
        """Presses and releases the key at once."""
        for down in (1, 0):
            self.xtst.XTestFakeKeyEvent(self.display, code, down, 0)
        self.x11.XFlush(self.display)


def press(key):
    subprocess.run(["xdotool", "key", key], check=True)


def first(kind, start, t0, want=None):
    """The first line of `kind` after index `start`, stamped at or after t0,
    that holds `want` (any line when None): (seconds after t0, text)."""
    for stamp, text in LOG.stamped(kind)[start:]:
        if stamp >= t0 and (want is None or mentions(text, want)):
            return stamp - t0, text
    return None


def measure(keyboard, key, want):
    """Presses the key once Orca is quiet; the delays to `want` in speech
    and in braille, None for one that did not come in time."""
    code = keyboard.code(key)
    quiet()
    start = counts()
    t0 = time.monotonic()
    keyboard.tap(code)
    while True:
        found = {kind: first(kind, start[kind], t0, want) for kind in KINDS}
        if all(found.values()) or time.monotonic() - t0 > DEADLINE:
            break
        time.sleep(0.01)
    seen = {kind: first(kind, start[kind], t0) for kind in KINDS}
    note("  %s -> %r: %s" % (key, want, "; ".join(
        "%s %s, first %s" % (kind, when(found[kind]), when(seen[kind])) for kind in KINDS)))
    return {kind: found[kind][0] if found[kind] else None for kind in KINDS}


def when(hit):
    return "%.1f ms %r" % (hit[0] * 1000, hit[1]) if hit else "none"


def setup(keys, want):
    """Presses the keys and waits until Orca speaks `want`."""
    quiet()
    start = counts()[SPEECH]
    t0 = time.monotonic()
    for key in keys:
        press(key)
    while first(SPEECH, start, t0, want) is None:
        if time.monotonic() - t0 > SETUP:
            raise SetupFailed("%s: waited for %r, heard %s"
                              % (" ".join(keys), want, LOG.texts(SPEECH)[start:]))
        time.sleep(0.02)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def first_board(helper):
    out = subprocess.run([helper, str(SIZE), str(SIZE), str(MINES)], check=True,
                         capture_output=True, text=True).stdout
    return [line.split() for line in out.splitlines()]


def shown_cell(token):
    return "пусто" if token == "0" else token


class Round:
    """One game in a fresh process, its samples added to `samples`."""

    def __init__(self, keyboard, board, samples, number):
        self.keyboard = keyboard
        self.board = board
        self.samples = samples
        # The arrow in one game, Tab in the next.
        self.move = "move_arrow" if number % 2 == 0 else "move_tab"
        self.covered = [(c, r) for r in range(SIZE) for c in range(SIZE)]

    def measure(self, step, key, want):
        delays = measure(self.keyboard, key, want)
        for kind in KINDS:
            self.samples[(step, kind)].append(delays[kind])

    def play(self):
        setup(["Tab"], "Число столбцов")
        type_text(str(SIZE))
        setup(["Tab"], "Число мин")
        type_text(str(MINES))
        setup(["shift+Tab", "shift+Tab"], "Старт!")
        self.measure("start", "space", "Новая игра: поле %d на %d, число мин %d"
                     % (SIZE, SIZE, MINES))
        self.focus_grid()
        for key, col, row in REVIEW:
            self.measure("review", key, place(col, row))
        setup(["Tab"], place(*self.covered[0]))
        self.uncover(self.target(lambda token: token != "B"), focused=True)
        self.uncover(self.target(lambda token: token != "B"), focused=False)
        col, row = self.target(lambda token: token == "B")
        self.reach(col, row, focused=False)
        self.measure("mine", "space", "Вы проиграли!")

    def target(self, wanted):
        """The first covered cell that is at least MOVES cells along and
        whose token is wanted."""
        return next(p for p in self.covered[MOVES:] if wanted(self.board[p[1]][p[0]]))

    def focus_grid(self):
        setup(["Tab"] * 3, "Игровое поле")

    def reach(self, col, row, focused):
        """From no focus (or the first covered cell when `focused`), onto
        the cell's button, every step along the covered cells a sample."""
        if not focused:
            self.focus_grid()
            setup(["Tab"], place(*self.covered[0]))
        for c, r in self.covered[1:self.covered.index((col, row)) + 1]:
            self.measure(self.move, MOVE_KEYS[self.move], place(c, r))

    def uncover(self, cell, focused):
        col, row = cell
        self.reach(col, row, focused)
        self.covered.remove(cell)
        value = shown_cell(self.board[row][col])
        self.measure("cell", "space", "%s, %s" % (value, place(col, row)))


def start_orca(settings):
    orca = subprocess.Popen(["/usr/bin/python3", "/usr/bin/orca", "--user-prefs", settings],
                            env=dict(os.environ, LANG="C.UTF-8", LANGUAGE=""),
                            stdout=subprocess.DEVNULL)
    deadline = time.monotonic() + 30
    while "Screen reader on." not in LOG.texts(SPEECH):
        if time.monotonic() > deadline:
            raise SetupFailed("Orca did not start")
        time.sleep(0.05)
    return orca


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def play_round(exe, keyboard, board, samples, number):
    start = counts()[SPEECH]
    program = subprocess.Popen([exe], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        deadline = time.monotonic() + 30
        while not any(mentions(text, "Старт!") for text in LOG.texts(SPEECH)[start:]):
            if time.monotonic() > deadline:
                raise SetupFailed("the window is not spoken")
            time.sleep(0.05)
        Round(keyboard, board, samples, number).play()
    finally:
        stop(program)


def rank(values, share):
    """Nearest rank over the sorted values, a missing one (inf) as "none"."""
    value = values[max(math.ceil(share * len(values)), 1) - 1]
    return "none" if math.isinf(value) else "%.1f" % (value * 1e6)


def figure(name, delays):
    values = sorted(math.inf if delay is None else delay for delay in delays)
    n = len(values)
    median = values[(n - 1) // 2] if n % 2 else (values[n // 2 - 1] + values[n // 2]) / 2
    line = "%s median_us=%s p90_us=%s min_us=%s max_us=%s runs=%d" % (
        name, "none" if math.isinf(median) else "%.1f" % (median * 1e6), rank(values, 0.9),
        rank(values, 0.0), rank(values, 1.0), n)
    missing = sum(delay is None for delay in delays)
    return line + (" missing=%d" % missing if missing else "")


def main():
    exe, helper, settings = sys.argv[1:4]
    keyboard = Keyboard()
    rounds = int(os.environ.get("BENCH_READER_ROUNDS", "20"))
    board = first_board(helper)
    samples = {(step, kind): [] for step in STEPS for kind in KINDS}
    orca = start_orca(settings)
    lost = 0
    try:
        for number in range(rounds):
            note("bench-reader: round %d of %d" % (number + 1, rounds))
            try:
                play_round(exe, keyboard, board, samples, number)
            except SetupFailed as failure:
                lost += 1
                note("bench-reader: round %d lost: %s" % (number + 1, failure))
    finally:
        stop(orca)
    note("bench-reader: %d of %d rounds lost" % (lost, rounds))
    lines = [figure("reader_%s_%s" % (step, kind), samples[(step, kind)])
             for step in STEPS for kind in KINDS if samples[(step, kind)]]
    path = os.environ.get("BENCH_READER_FIGURES")
    with open(path, "w", encoding="utf-8") if path else sys.stdout as out:
        out.write("".join(line + "\n" for line in lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
