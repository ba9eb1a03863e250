#pragma once

#include <string>

// "_<column>x<row>": the name that links a cell button to its cell.
std::string CellName(int col, int row);
