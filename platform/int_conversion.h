#pragma once

#include <bit>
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

// How many decimal digits `value` has. The bit width gives the count to
// within one, and one comparison with a power of ten settles it; the first
// entry is 0, so that 0 has one digit.
inline int DecimalDigits(unsigned value) {
  static constexpr unsigned kPowersOfTen[] = {0,      10,      100,      1000,      10000,
                                              100000, 1000000, 10000000, 100000000, 1000000000};
  // 1233 / 4096 is just below log10(2): close enough for 32 bits.
  const int guess = (std::bit_width(value) * 1233) >> 12;
  return guess + (value >= kPowersOfTen[guess] ? 1 : 0);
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
  // Four digits a step, from the end: a throw-away name has seven.
  while (magnitude >= 10000) {
    const unsigned four = magnitude % 10000;
    magnitude /= 10000;
    at -= 4;
    std::memcpy(at, kDigitPairs + 2 * (four / 100), 2);
    std::memcpy(at + 2, kDigitPairs + 2 * (four % 100), 2);
  }
  if (magnitude >= 100) {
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
