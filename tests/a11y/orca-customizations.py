# SPDX-License-Identifier: GPL-3.0-or-later
# Loaded by Orca from its settings directory: every string it sends to the
# synthesiser and every line it puts on the braille display is also written
# to the file named by DIVLAN_SPEECH_LOG, one a line, as
# "STAMP KIND TEXT": STAMP from time.monotonic() (one clock for every
# process of the machine), KIND "speech" or "braille", TEXT with its white
# space collapsed. See orca_log.py, which reads it.
import os
import time

import orca.braille
import orca.speech

_log = os.environ["DIVLAN_SPEECH_LOG"]
_speak = orca.speech._speak
_refresh = orca.braille.refresh


def _write(kind, text):
    line = "%.6f %s %s\n" % (time.monotonic(), kind, " ".join(text.split()))
    with open(_log, "a", encoding="utf-8") as out:
        out.write(line)


def _spoken(text, acss, interrupt):
    _write("speech", text)
    _speak(text, acss, interrupt)


def _showing():
    """The line the display is about to show; "" when it is blank."""
    row = orca.braille.viewport[1]
    lines = orca.braille._lines
    return lines[row].getLineInfo()[0] if 0 <= row < len(lines) else ""


def _brailled(*args, **kwargs):
    _write("braille", _showing())
    _refresh(*args, **kwargs)


orca.speech._speak = _spoken
# braille.py calls its own refresh through the module's globals, the
# scripts through the module: both find this one.
orca.braille.refresh = _brailled
