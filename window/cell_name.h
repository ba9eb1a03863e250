// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// "_<column>x<row>": the name that links a cell button to its cell.
std::string CellName(int col, int row);

struct CellPlace {
  int col;
  int row;
};

// The cell a CellName names: the text after the first character up to the
// first "x" is the column, the text after it the row, each read by the
// platform's integer conversion (which raises on anything else).
CellPlace CellOfName(const std::string& name);
