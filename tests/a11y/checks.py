# SPDX-License-Identifier: GPL-3.0-or-later
"""What the accessibility tests share: checks that count their failures
and go on, and the end of a wait that took too long."""

failures = []


def check(what, condition):
    if not condition:
        failures.append(what)
        print("FAILED: " + what, flush=True)
    return condition


class Timeout(Exception):
    pass
