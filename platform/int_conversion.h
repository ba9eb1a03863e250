#pragma once

#include <cstring>
#include <string>

// Leading spaces, at most one sign, then decimal digits or a hexadecimal
// number after "$", "x", "X", "0x" or "0X", nothing after it, within the
// signed 32-bit range. Anything else raises EConvertError with
// "'<text>' is not a valid integer value".
int StrToInt(const std::string& text);

// Plain decimal, "-" for negatives, no leading zeros.
std::string IntToStr(int value);

// The longest text of an int: "-2147483648".
constexpr int kMaxIntChars = 11;

// How many decimal digits `value` has.
inline int DecimalDigits(unsigned value) {
  int count = 1;
  // Four digits at a time, then two, then one.
  for (; value >= 10000; value /= 10000) {
    count += 4;
  }
  if (value >= 100) {
    value /= 100;
    count += 2;
  }
  return value >= 10 ? count + 1 : count;
}

// IntToStr's text, written at `out`; returns its end. It takes at most
// kMaxIntChars characters. Inline, for names built by the ten thousand.
inline char* WriteInt(char* out, int value) {
  // "00" to "99": two digits at a time.
  static constexpr char kDigitPairs[] =
      "0001020304050607080910111213141516171819"
      "2021222324252627282930313233343536373839"
      "4041424344454647484950515253545556575859"
      "6061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  // The magnitude in unsigned arithmetic, where INT_MIN's has room.
  unsigned magnitude = static_cast<unsigned>(value);
  if (value < 0) {
    *out++ = '-';
    magnitude = 0u - magnitude;
  }
  // One or two digits, as a count or a cell's column and row, are the most.
  if (magnitude < 10) {
    *out = static_cast<char>('0' + magnitude);
    return out + 1;
  }
  if (magnitude < 100) {
    std::memcpy(out, kDigitPairs + 2 * magnitude, 2);
    return out + 2;
  }
  char* const end = out + DecimalDigits(magnitude);
  char* at = end;
  while (magnitude >= 100) {
    const unsigned pair = magnitude % 100;
    magnitude /= 100;
    at -= 2;
    std::memcpy(at, kDigitPairs + 2 * pair, 2);
  }
  if (magnitude >= 10) {
    std::memcpy(at - 2, kDigitPairs + 2 * magnitude, 2);
  } else {
    at[-1] = static_cast<char>('0' + magnitude);
  }
  return end;
}
