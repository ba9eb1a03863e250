// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/cell_name.h"

#include "platform/int_conversion.h"

// Turns a cell's place into a button name and back: (3, 12) gives "_3x12", split at the "x".
std::string CellName(int col, int row) {
  return "_" + IntToStr(col) + "x" + IntToStr(row);
}

CellPlace CellOfName(const std::string& name) {
  const std::size_t x = name.find('x', 1);
  return {StrToInt(name.substr(1, x - 1)), StrToInt(name.substr(x + 1))};
}
