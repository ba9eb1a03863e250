// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Leading spaces, at most one sign, then decimal digits or a hexadecimal
// number after "$", "x", "X", "0x" or "0X", nothing after it, within the
// signed 32-bit range. Anything else raises EConvertError with
// "'<text>' is not a valid integer value".
int StrToInt(const std::string& text);

// Plain decimal, "-" for negatives, no leading zeros.
std::string IntToStr(int value);
