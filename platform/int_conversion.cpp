// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/int_conversion.h"

#include <charconv>
#include <cstdint>

#include "platform/convert_error.h"

namespace {

// The longest text of an int: "-2147483648".
constexpr int kMaxIntChars = 11;

// The digit's value, or -1 for a character that is no digit of `base`: 'b' gives 11, which passes
// in base 16 and is turned down in base 10.
int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < base ? value : -1;
}

}  // namespace

int StrToInt(const std::string& text) {
  const auto refuse = [&text]() {
    return EConvertError("'" + text + "' is not a valid integer value");
  };
  std::size_t i = 0;
  const std::size_t n = text.size();
  // Only spaces: a tab or another control character is bad text like any other.
  while (i < n && text[i] == ' ') {
    ++i;
  }
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // No digits follow: the text was empty, all spaces, a lone sign or a bare prefix such as "$" or
  // "0x".
  if (i == n) {
    throw refuse();
  }
  // The magnitude may reach 2^31 only for a negative value.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  for (; i < n; ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) {
      throw refuse();
    }
    // Checked after every digit, so the magnitude never exceeds 2^31 before this step and 64 bits
    // hold the product however long the text is.
    magnitude = magnitude * base + digit;
    if (magnitude > limit) {
      throw refuse();
    }
  }
  // Negated while still 64 bits wide: the 2^31 of "-2147483648" would not fit an int.
  return static_cast<int>(negative ? -magnitude : magnitude);
}

std::string IntToStr(int value) {
  char buffer[kMaxIntChars];
  // to_chars writes no terminating null, so the end it returns bounds the string.
  return std::string(buffer, std::to_chars(buffer, buffer + kMaxIntChars, value).ptr);
}
