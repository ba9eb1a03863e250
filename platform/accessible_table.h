// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/accessible_cell.h"
#include "platform/rect.h"

class TControl;

// A control's rows, columns and cells as assistive technology is told them.
// A cell may have a control laid over it that stands for it there; the
// others are cells of their own, told by what the table's owner says of
// them.
class TAccessibleTable {
 public:
  virtual int TableColumnCount() const = 0;
  virtual int TableRowCount() const = 0;
  // What the cell, or the control that stands for it, is called.
  virtual TAccessibleCell TableCell(int col, int row) const = 0;
  // The control that stands for the cell, or nullptr; asked often, so cheap.
  virtual TControl* TableCellControl(int col, int row) const = 0;
  // The cell's place in the table control's own coordinates.
  virtual TRect TableCellRect(int col, int row) const = 0;
  // The cell under a point of the table control; false outside every cell.
  virtual bool TableCellAt(int x, int y, int& col, int& row) const = 0;
  // The current cell, by which a screen reader reviews the table while it
  // has the focus.
  virtual int TableCurrentColumn() const = 0;
  virtual int TableCurrentRow() const = 0;

 protected:
  ~TAccessibleTable() = default;
};
