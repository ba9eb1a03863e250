#include "window/cell_name.h"

#include "platform/int_conversion.h"

std::string CellName(int col, int row) {
  // Written into one buffer: a new game names ten thousand buttons.
  char buffer[2 + 2 * kMaxIntChars];
  char* end = buffer;
  *end++ = '_';
  end = WriteInt(end, col);
  *end++ = 'x';
  end = WriteInt(end, row);
  return std::string(buffer, end);
}

CellPlace CellOfName(const std::string& name) {
  const std::size_t x = name.find('x', 1);
  return {StrToInt(name.substr(1, x - 1)), StrToInt(name.substr(x + 1))};
}
