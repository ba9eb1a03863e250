#include "window/cell_name.h"

#include <charconv>

namespace {

// Appends the decimal digits of a value without going through a stream;
// a new game names up to 10404 buttons.
void AppendNumber(std::string& text, int value) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
}

}  // namespace

std::string CellName(int col, int row) {
  std::string name = "_";
  AppendNumber(name, col);
  name += 'x';
  AppendNumber(name, row);
  return name;
}
