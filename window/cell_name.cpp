#include "window/cell_name.h"

#include <charconv>

#include "platform/int_conversion.h"

std::string CellName(int col, int row) {
  // Written into one buffer: a new game names ten thousand buttons.
  constexpr int kIntChars = 11;
  char buffer[2 + 2 * kIntChars];
  char* end = buffer;
  *end++ = '_';
  end = std::to_chars(end, end + kIntChars, col).ptr;
  *end++ = 'x';
  end = std::to_chars(end, end + kIntChars, row).ptr;
  return std::string(buffer, end);
}

CellPlace CellOfName(const std::string& name) {
  const std::size_t x = name.find('x', 1);
  return {StrToInt(name.substr(1, x - 1)), StrToInt(name.substr(x + 1))};
}
