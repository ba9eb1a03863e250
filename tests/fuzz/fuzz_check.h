// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Ends the fuzzed run with the message; libFuzzer keeps the input that did it.
[[noreturn]] void Fail(const std::string& what);

inline void Require(bool condition, const char* what) {
  if (!condition) {
    Fail(what);
  }
}
