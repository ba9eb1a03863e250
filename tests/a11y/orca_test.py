# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a game by keyboard, as a blind player would, with the screen reader
Orca listening, and checks what Orca speaks at each step against the board
the model gives for the same inputs. Orca's speech and braille are read from
the file its customizations log them to (orca_log.py).

Usage: orca_test.py DIVLAN FIRST_BOARD ORCA_SETTINGS_DIR
"""

import os
import subprocess
import sys
import time

from checks import Timeout, check, failures
from orca_log import SPEECH, OrcaLog

COLS = ROWS = 10
MINES = 25
# Bounds on waiting for Orca, generous for a loaded machine.
START = 30.0
WAIT = 15.0
# Speech that has paused this long is taken as done for the step.
QUIET = 0.5


LOG = OrcaLog(os.environ["DIVLAN_SPEECH_LOG"])


def spoken():
    return LOG.texts(SPEECH)


def in_order(heard, expected):
    """Whether `expected` lines all come in `heard`, in that order."""
    rest = iter(heard)
    return all(any(line == want for line in rest) for want in expected)


def wait_for(what, since, expected, timeout=WAIT, kind=SPEECH):
    """The lines of `kind` (speech unless told) since line `since`, once
    they hold `expected` and have paused."""
    deadline = time.monotonic() + timeout
    while not in_order(LOG.texts(kind)[since:], expected):
        if time.monotonic() > deadline:
            raise Timeout("%s: waited for %s %s, got %s"
                          % (what, kind, expected, LOG.texts(kind)[since:]))
        time.sleep(0.05)
    count = len(LOG.texts(kind))
    quiet_since = time.monotonic()
    while time.monotonic() - quiet_since < QUIET and time.monotonic() < deadline:
        time.sleep(0.05)
        if len(LOG.texts(kind)) != count:
            count = len(LOG.texts(kind))
            quiet_since = time.monotonic()
    return LOG.texts(kind)[since:]


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40"] + list(names), check=True)


def step(what, names, expected, unwanted=()):
    """Presses the keys and checks what Orca says to them: the `expected`
    lines in order, and no line holding any of `unwanted`."""
    since = len(spoken())
    keys(*names)
    heard = wait_for(what, since, expected)
    print("%s: %s" % (what, heard), flush=True)
    for word in unwanted:
        check("%s: '%s' is not spoken (heard %s)" % (what, word, heard),
              not any(word in line for line in heard))
    return heard


def expected_board(first_board):
    out = subprocess.run([first_board, str(COLS), str(ROWS), str(MINES)], check=True,
                         capture_output=True, text=True).stdout
    return [line.split() for line in out.splitlines()]


def shown(token):
    """What an uncovered cell is called: its count, "B", a word for 0."""
    return "пусто" if token == "0" else token


def button(col, row):
    return "Столбец %d, строка %d push button." % (col + 1, row + 1)


def news(text):
    return "notification " + text


class Game:
    """The board and which of its cells are still covered."""

    def __init__(self, board):
        self.board = board
        self.covered = [(c, r) for r in range(ROWS) for c in range(COLS)]

    def find(self, predicate):
        return next(p for p in self.covered if predicate(self.board[p[1]][p[0]]))

    def reach(self, col, row):
        """Moves the focus to the cell's button from no focus, as after Start
        or an uncovered cell: Tab onto the board, Tab onto its first covered
        cell, then the arrows along the covered cells."""
        step("Tab onto the board", ["Tab"] * 3,
             ["Игровое поле.", "table with %d rows %d columns." % (ROWS, COLS)])
        step("Tab onto the first covered cell", ["Tab"], [button(*self.covered[0])])
        index = self.covered.index((col, row))
        if index > 0:
            step("the arrows to cell (%d, %d)" % (col, row), ["Right"] * index,
                 [button(col, row)])
        self.covered.remove((col, row))

    def uncover(self, col, row):
        self.reach(col, row)
        value = shown(self.board[row][col])
        step("Space on cell (%d, %d)" % (col, row), ["space"],
             [news("%s, столбец %d, строка %d." % (value, col + 1, row + 1))])


def start_orca(settings):
    env = dict(os.environ, LANG="C.UTF-8", LANGUAGE="")
    orca = subprocess.Popen(["/usr/bin/python3", "/usr/bin/orca", "--user-prefs", settings],
                            env=env, stdout=subprocess.DEVNULL)
    wait_for("Orca starts", 0, ["Screen reader on."], START)
    return orca


def refused_start():
    step("Tab into the mine field", ["Tab", "Tab"], ["Число мин text.", "25 selected."])
    subprocess.run(["xdotool", "type", "abc"], check=True)
    step("Shift+Tab back to Start", ["shift+Tab", "shift+Tab"], ["Старт! push button."])
    step("a bad value, Start", ["space"],
         ["alert divlan.", "'abc' is not a valid integer value.", "OK push button."])
    step("the error box closes", ["Return"], ["Дивлан frame.", "Старт! push button."])
    step("Tab into the mine field again", ["Tab", "Tab"], ["Число мин text.", "abc selected."])
    subprocess.run(["xdotool", "type", str(MINES)], check=True)
    step("Shift+Tab back to Start again", ["shift+Tab", "shift+Tab"], ["Старт! push button."])


def play(board):
    game = Game(board)
    step("Start by Space", ["space"],
         ["Дивлан frame.",
          news("Новая игра: поле %d на %d, число мин %d." % (COLS, ROWS, MINES))])
    step("where am I after Start", ["KP_Enter"], ["Дивлан frame."], unwanted=["Старт!"])

    empty = game.find(lambda token: token == "0")
    game.uncover(*empty)
    step("where am I after an uncovered cell", ["KP_Enter"], ["Дивлан frame."],
         unwanted=["push button"])
    game.uncover(*game.find(lambda token: token not in ("0", "B")))

    col, row = game.find(lambda token: token == "B")
    game.reach(col, row)
    heard = step("a mine", ["space"], ["alert divlan.", "Вы проиграли!", "OK push button."])
    # Told as the box comes up, before or after it.
    check("the mine's cell is told (heard %s)" % heard,
          news("B, столбец %d, строка %d." % (col + 1, row + 1)) in heard)
    step("after the box", ["Return"], ["Дивлан frame.", "Число столбцов text.", "10 selected."])


def review_board(board):
    """Flat review, line by line from the top bar down: each row of the
    uncovered board reads cell by cell."""
    step("flat review of the top bar", ["KP_Up"], ["10 X 10 = %d Старт!" % MINES])
    for row in range(ROWS):
        step("flat review of row %d" % row, ["KP_Page_Up"],
             [" ".join(shown(token) for token in board[row])])


def main():
    exe, first_board, settings = sys.argv[1:4]
    board = expected_board(first_board)
    orca = start_orca(settings)
    program = subprocess.Popen([exe], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        wait_for("the window is shown", 0, ["Дивлан frame.", "Старт! push button."], START)
        step("Tab into the column field", ["Tab"], ["Число столбцов text.", "10 selected."])
        step("Shift+Tab back to Start", ["shift+Tab"], ["Старт! push button."])
        refused_start()
        play(board)
        review_board(board)
    except Timeout as timeout:
        check("in time: " + str(timeout), False)
    finally:
        for process in (program, orca):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
    print("orca: %d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
