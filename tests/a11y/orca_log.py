# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads what Orca spoke and brailled, as orca-customizations.py logs it:
one line per utterance or braille line, "STAMP KIND TEXT"."""

SPEECH = "speech"
BRAILLE = "braille"


class OrcaLog:
    """The log read so far, taken up where the last read stopped; a line
    still being written is left for the next read."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.lines = {SPEECH: [], BRAILLE: []}

    def read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return
        whole = data[:data.rfind(b"\n") + 1]
        self.offset += len(whole)
        for line in whole.decode("utf-8").split("\n")[:-1]:
            stamp, kind, text = line.split(" ", 2)
            self.lines[kind].append((float(stamp), text))

    def stamped(self, kind):
        """Every (stamp, text) of that kind so far, in order."""
        self.read()
        return self.lines[kind]

    def texts(self, kind):
        return [text for _, text in self.stamped(kind)]
