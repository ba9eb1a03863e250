# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a game by keyboard, as a blind player would, with the screen reader
Orca listening, and checks what Orca speaks and brailles at each step
against the board the model gives for the same inputs; then reviews a large
board by its grid's current cell. Orca's speech and braille are read from
the file its customizations log them to (orca_log.py).

Usage: orca_test.py DIVLAN FIRST_BOARD ORCA_SETTINGS_DIR [LANG]
Orca runs in LANG, C.UTF-8 unless told; the game's own texts are Russian
either way.
"""

import os
import subprocess
import sys
import time

from checks import Timeout, check, failures
from orca_log import BRAILLE, SPEECH, OrcaLog

COLS = ROWS = 10
MINES = 25
# Bounds on waiting for Orca, generous for a loaded machine.
START = 30.0
WAIT = 15.0
# Speech that has paused this long is taken as done for the step.
QUIET = 0.5


LOG = OrcaLog(os.environ["DIVLAN_SPEECH_LOG"])

# Orca's own words, in the languages the test runs it in.
ORCA_WORDS = {
    "C.UTF-8": {
        "on": "Screen reader on.", "frame": "frame", "button": "push button", "label": "label",
        "text": "text",
        "selected": "selected", "alert": "alert",
        "table": {10: "table with 10 rows 10 columns.", 102: "table with 102 rows 102 columns."},
        "unselected": "Text unselected.",
    },
    "ru_RU.UTF-8": {
        "on": "Чтение с экрана включено.", "frame": "рамка", "button": "нажимаемая кнопка",
        "label": "метка", "text": "текст", "selected": "выделен", "alert": "тревога",
        # Counted in Russian: "102 столбца".
        "table": {10: "таблица с 10 строками 10 столбцов.",
                  102: "таблица с 102 строками 102 столбца."}, "unselected": "Текст не выделен.",
    },
}
WORDS = ORCA_WORDS["C.UTF-8"]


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


def brailled(lines, expected):
    """Whether each of `expected` is in one of `lines`, in that order."""
    rest = iter(lines)
    return all(any(want in line for line in rest) for want in expected)


def wait_for_braille(what, since, expected):
    """The braille lines since line `since` once they hold `expected`."""
    deadline = time.monotonic() + WAIT
    while not brailled(LOG.texts(BRAILLE)[since:], expected):
        if time.monotonic() > deadline:
            raise Timeout("%s: waited for braille %s, got %s"
                          % (what, expected, LOG.texts(BRAILLE)[since:]))
        time.sleep(0.05)
    return LOG.texts(BRAILLE)[since:]


def step(what, names, expected, unwanted=(), braille=()):
    """Presses the keys and checks what Orca says to them: the `expected`
    lines in order, and no line holding any of `unwanted`; and the braille
    lines that hold each of `braille`, in order."""
    since = len(spoken())
    braille_since = len(LOG.texts(BRAILLE))
    keys(*names)
    heard = wait_for(what, since, expected)
    print("%s: %s" % (what, heard), flush=True)
    for word in unwanted:
        check("%s: '%s' is not spoken (heard %s)" % (what, word, heard),
              not any(word in line for line in heard))
    if braille:
        shown = wait_for_braille(what, braille_since, braille)
        print("%s, braille: %s" % (what, shown), flush=True)
    return heard


def frame():
    return "Дивлан %s." % WORDS["frame"]


def pushed(name):
    return "%s %s." % (name, WORDS["button"])


def field(name, text):
    return ["%s %s." % (name, WORDS["text"]), "%s %s." % (text, WORDS["selected"])]


def table(size):
    return ["Игровое поле.", WORDS["table"][size]]


def alert(text):
    return ["%s %s" % (WORDS["alert"], text), pushed("OK")]


def expected_board(first_board):
    out = subprocess.run([first_board, str(COLS), str(ROWS), str(MINES)], check=True,
                         capture_output=True, text=True).stdout
    return [line.split() for line in out.splitlines()]


def shown(token):
    """What an uncovered cell is called: its count, "B", a word for 0."""
    return "пусто" if token == "0" else token


def cell_name(shown, col, row):
    """A cell's name: what it shows, then where it is."""
    return "%s, столбец %d, строка %d" % (shown, col + 1, row + 1)


def covered(col, row):
    return cell_name("закрыта", col, row)


def button(col, row):
    return pushed(covered(col, row))


def new_game(size, mines):
    return "Новая игра: поле %d на %d, число мин %d." % (size, size, mines)


class Game:
    """The board and which of its cells are still covered."""

    def __init__(self, board):
        self.board = board
        self.covered = [(c, r) for r in range(ROWS) for c in range(COLS)]

    def find(self, predicate):
        return next(p for p in self.covered if predicate(self.board[p[1]][p[0]]))

    def reach(self, col, row, from_grid=False):
        """Moves the focus to the cell's button from no focus, as after Start
        or an uncovered cell, or from the grid: Tab onto the board, Tab onto
        its first covered cell, then the arrows along the covered cells."""
        if not from_grid:
            step("Tab onto the board", ["Tab"] * 3, table(ROWS))
        step("Tab onto the first covered cell", ["Tab"], [button(*self.covered[0])])
        index = self.covered.index((col, row))
        if index > 0:
            step("the arrows to cell (%d, %d)" % (col, row), ["Right"] * index,
                 [button(col, row)], braille=[covered(col, row)])
        self.covered.remove((col, row))

    def uncover(self, col, row):
        self.reach(col, row)
        told = cell_name(shown(self.board[row][col]), col, row) + "."
        step("Space on cell (%d, %d)" % (col, row), ["space"], [told], braille=[told])

    def review(self, col, row):
        """With the grid focused, its current cell moves to the cell from
        the top left, key by key: the cell is spoken and brailled."""
        keys_to = ["ctrl+Home"] + ["Down"] * row + ["Right"] * col
        if (col, row) in self.covered:
            name = covered(col, row)
            told = pushed(name)
        else:
            name = cell_name(shown(self.board[row][col]), col, row)
            told = "%s %s." % (name, WORDS["label"])
        step("review of cell (%d, %d)" % (col, row), keys_to, [told], braille=[name])


def start_orca(settings, lang):
    env = dict(os.environ, LANG=lang, LANGUAGE="")
    orca = subprocess.Popen(["/usr/bin/python3", "/usr/bin/orca", "--user-prefs", settings],
                            env=env, stdout=subprocess.DEVNULL)
    wait_for("Orca starts", 0, [WORDS["on"]], START)
    return orca


def refused_start():
    step("Tab into the mine field", ["Tab", "Tab"], field("Число мин", MINES))
    subprocess.run(["xdotool", "type", "abc"], check=True)
    step("Shift+Tab back to Start", ["shift+Tab", "shift+Tab"], [pushed("Старт!")])
    # Qt's own message, not the game's: it stays as it is.
    error = "'abc' is not a valid integer value."
    step("a bad value, Start", ["space"], alert(error), braille=[error])
    step("the error box closes", ["Return"], [frame(), pushed("Старт!")])
    step("Tab into the mine field again", ["Tab", "Tab"], field("Число мин", "abc"))
    subprocess.run(["xdotool", "type", str(MINES)], check=True)
    step("Shift+Tab back to Start again", ["shift+Tab", "shift+Tab"], [pushed("Старт!")])


def play(board):
    game = Game(board)
    step("Start by Space", ["space"], [frame(), new_game(ROWS, MINES)],
         braille=[new_game(ROWS, MINES)])
    step("where am I after Start", ["KP_Enter"], [frame()], unwanted=["Старт!"])

    empty = game.find(lambda token: token == "0")
    game.uncover(*empty)
    step("where am I after an uncovered cell", ["KP_Enter"], [frame()],
         unwanted=[WORDS["button"]])
    count = game.find(lambda token: token not in ("0", "B"))
    game.uncover(*count)

    step("Tab onto the board to review it", ["Tab"] * 3, table(ROWS))
    game.review(*game.covered[-1])
    game.review(*count)

    col, row = game.find(lambda token: token == "B")
    game.reach(col, row, from_grid=True)
    heard = step("a mine", ["space"], alert("Вы проиграли!"), braille=["Вы проиграли!"])
    # Told as the box comes up, before or after it.
    check("the mine's cell is told (heard %s)" % heard,
          cell_name("B, проигрыш", col, row) + "." in heard)
    step("after the box", ["Return"], [frame()] + field("Число столбцов", COLS))
    return col, row


def review_board(board, lost):
    """Flat review, line by line from the top bar down: each row of the
    uncovered board reads cell by cell, the mine that was hit as such."""
    step("flat review of the top bar", ["KP_Up"], ["10 X 10 = %d Старт!" % MINES])
    for row in range(ROWS):
        names = [cell_name("B, проигрыш" if (col, row) == lost else shown(token), col, row)
                 for col, token in enumerate(board[row])]
        step("flat review of row %d" % row, ["KP_Page_Up"], [" ".join(names)])


def review_large_board():
    """A 102 x 102 board, far larger than the window: its last cell is
    reviewed from the grid all the same."""
    subprocess.run(["xdotool", "type", "102"], check=True)
    step("Tab into the mine field", ["Tab"], field("Число мин", MINES))
    subprocess.run(["xdotool", "type", "1000"], check=True)
    step("Shift+Tab back to Start", ["shift+Tab", "shift+Tab"], [pushed("Старт!")])
    step("Start a large game", ["space"], [new_game(102, 1000)], braille=[new_game(102, 1000)])
    step("Tab onto the large board", ["Tab"] * 3, table(102))
    step("review of the last cell", ["ctrl+End"], [button(101, 101)],
         braille=[covered(101, 101)])
    step("review of the cell above", ["Up"], [button(101, 100)], braille=[covered(101, 100)])


def main():
    global WORDS
    exe, first_board, settings = sys.argv[1:4]
    lang = sys.argv[4] if len(sys.argv) > 4 else "C.UTF-8"
    WORDS = ORCA_WORDS[lang]
    board = expected_board(first_board)
    orca = start_orca(settings, lang)
    program = subprocess.Popen([exe], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        wait_for("the window is shown", 0, [frame(), pushed("Старт!")], START)
        step("Tab into the column field", ["Tab"], field("Число столбцов", COLS))
        step("Shift+Tab back to Start", ["shift+Tab"], [pushed("Старт!")])
        refused_start()
        review_board(board, play(board))
        review_large_board()
        check("leaving a field never says its selection went",
              not any(WORDS["unselected"] in line for line in spoken()))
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
