// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// The value of an integer field's text, or none when it must be refused:
// spaces, one optional sign, then decimal digits or hexadecimal digits after
// "$", "x", "X", "0x" or "0X", nothing after them, within 32 signed bits.
// Written apart from the program's own conversion, to be checked against it.
std::optional<int> AcceptedInteger(const std::string& text);
