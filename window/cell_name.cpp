#include "window/cell_name.h"

#include "platform/int_conversion.h"

std::string CellName(int col, int row) {
  std::string name;
  name.reserve(12);
  name += '_';
  name += IntToStr(col);
  name += 'x';
  name += IntToStr(row);
  return name;
}

CellPlace CellOfName(const std::string& name) {
  const std::size_t x = name.find('x', 1);
  return {StrToInt(name.substr(1, x - 1)), StrToInt(name.substr(x + 1))};
}
