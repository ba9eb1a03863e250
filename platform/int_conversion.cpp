#include "platform/int_conversion.h"

#include <cstdint>
#include <cstring>

#include "platform/convert_error.h"

namespace {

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
    magnitude = magnitude * base + digit;
    if (magnitude > limit) {
      throw refuse();
    }
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

std::string IntToStr(int value) {
  char buffer[kMaxIntChars];
  return std::string(buffer, WriteInt(buffer, value));
}

namespace {

// "00" to "99": two digits at a time.
constexpr char kDigitPairs[] =
    "0001020304050607080910111213141516171819"
    "2021222324252627282930313233343536373839"
    "4041424344454647484950515253545556575859"
    "6061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int DigitCount(unsigned value) {
  int count = 1;
  for (unsigned reach = 10; count < 10 && value >= reach; reach *= 10) {
    ++count;
  }
  return count;
}

}  // namespace

char* WriteInt(char* out, int value) {
  // The magnitude in unsigned arithmetic, where INT_MIN's has room.
  unsigned magnitude = static_cast<unsigned>(value);
  if (value < 0) {
    *out++ = '-';
    magnitude = 0u - magnitude;
  }
  char* const end = out + DigitCount(magnitude);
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
