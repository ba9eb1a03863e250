# SPDX-License-Identifier: GPL-3.0-or-later
# Loaded by Orca from its settings directory: every string it sends to the
# synthesiser is also written, one a line, to the file named by
# DIVLAN_SPEECH_LOG, for the test to read.
import os

import orca.speech

_log = os.environ["DIVLAN_SPEECH_LOG"]
_speak = orca.speech._speak


def _caught(text, acss, interrupt):
    with open(_log, "a", encoding="utf-8") as out:
        out.write(" ".join(text.split()) + "\n")
    _speak(text, acss, interrupt)


orca.speech._speak = _caught
