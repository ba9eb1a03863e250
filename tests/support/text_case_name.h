// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The name of a test case that is about one text, readable and the same in
// every build: its letters and digits as they are, every other byte as a
// word ("space", "dollar") or "x" and its hex, apart by "_"; "empty" for
// no text.
std::string TextCaseName(std::string_view text);
