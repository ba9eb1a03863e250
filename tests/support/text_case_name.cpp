// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/text_case_name.h"

namespace {

// Fixed ASCII ranges, whatever the locale: the bytes of a non-ASCII UTF-8 letter fail the test and
// are spelled in hex.
bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The bytes the tables use most; any other is spelled by its hex.
std::string ByteName(char c) {
  switch (c) {
    case ' ':
      return "space";
    case '\t':
      return "tab";
    case '\n':
      return "newline";
    case '\r':
      return "return";
    case '$':
      return "dollar";
    case '+':
      return "plus";
    case '-':
      return "minus";
    case '.':
      return "dot";
    case '_':
      return "underscore";
    default: {
      constexpr std::string_view kHex = "0123456789ABCDEF";
      // Where char is signed, a byte above 0x7F is negative and would give a bad index. As
      // unsigned, 0xD0 splits into 13 and 0, giving "xD0".
      const auto byte = static_cast<unsigned char>(c);
      return {'x', kHex[byte >> 4], kHex[byte & 0xF]};
    }
  }
}

}  // namespace

std::string TextCaseName(std::string_view text) {
  if (text.empty()) {
    return "empty";
  }
  std::string name;
  bool inWord = false;
  for (const char c : text) {
    const bool plain = IsLetterOrDigit(c);
    // No separator goes at the start or inside a run of letters and digits: "a1 $" becomes
    // "a1_space_dollar", and "-5" becomes "minus_5".
    if (!name.empty() && !(plain && inWord)) {
      name += '_';
    }
    name += plain ? std::string(1, c) : ByteName(c);
    inWord = plain;
  }
  return name;
}
