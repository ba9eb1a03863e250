// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/grid_accessible.h"

#include "platform/accessible_table.h"
#include "platform/control.h"
#include "platform/qt/accessibility_bridge.h"
#include "platform/qt/grid_cell_accessible.h"

// Presents a grid control as an accessible table, its cells numbered row by row and its shape read
// from table_ on each call. child and childAt both end in cellAt, which hands out a covering
// control's interface or a cell registered on first demand, whose id cells_ keeps for one grid
// shape. The control must have an accessible table, as the constructor dereferences it. No row or
// column is ever reported as selected.
GridAccessible::GridAccessible(TControl& grid, AccessibilityBridge& bridge)
    : ControlAccessible(grid, bridge), table_(*grid.AccessibleTable()) {}

void GridAccessible::ForgetCells() {
  std::vector<QAccessible::Id> cells;
  // Emptied before the deletions, so that a call arriving during them finds no id of a cell being
  // deleted.
  cells.swap(cells_);
  for (const QAccessible::Id id : cells) {
    if (id != 0) {
      QAccessible::deleteAccessibleInterface(id);
    }
  }
  cellsCols_ = 0;
}

QRect GridAccessible::CellRect(int col, int row) const {
  return Bridge().ScreenRect(Control(), table_.TableCellRect(col, row));
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
  const int cols = table_.TableColumnCount();
  if (row < 0 || row >= table_.TableRowCount() || column < 0 || column >= cols) {
    return nullptr;
  }
  // A control lying over the cell stands in for it, and no cell is registered.
  if (TControl* cover = table_.TableCellControl(column, row)) {
    return Bridge().InterfaceFor(*cover);
  }
  const std::size_t count = static_cast<std::size_t>(cols) * table_.TableRowCount();
  // The total alone is not enough: 3 columns by 4 rows and 4 by 3 both make 12 cells, but slot 5
  // is row 1, column 2 in the first and row 1, column 1 in the second.
  if (cellsCols_ != cols || cells_.size() != count) {
    // Cells are made on the first asking, which comes through Qt's const
    // calls.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
    const_cast<GridAccessible*>(this)->ForgetCells();
    cells_.assign(count, 0);
    cellsCols_ = cols;
  }
  QAccessible::Id& id = cells_[static_cast<std::size_t>(row) * cols + column];
  if (id == 0) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): as above
    const QAccessible::Id table = QAccessible::uniqueId(const_cast<GridAccessible*>(this));
    id = QAccessible::registerAccessibleInterface(new GridCellAccessible(table, column, row));
  }
  return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* GridAccessible::child(int index) const {
  const int cols = table_.TableColumnCount();
  // This also guards the division below: with no columns childCount is 0, so every index is turned
  // away here.
  if (index < 0 || index >= childCount()) {
    return nullptr;
  }
  return cellAt(index / cols, index % cols);
}

int GridAccessible::childCount() const {
  return table_.TableColumnCount() * table_.TableRowCount();
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) {
    return -1;
  }
  // Qt hands the child over const, and asks for its cell through a call that
  // is not.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
  auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  // Something that is no table cell, or a cell of another table, has no index here.
  if (cell == nullptr || cell->table() != this) {
    return -1;
  }
  // The inverse of child: with 4 columns, row 2, column 1 gives 9, and 9 splits back into 2 and 1.
  return cell->rowIndex() * table_.TableColumnCount() + cell->columnIndex();
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
  const QRect area = rect();
  int col = 0;
  int row = 0;
  // Qt asks in screen coordinates and the table in the grid's own: with the grid at (100, 50), the
  // point (130, 70) becomes (30, 20).
  if (!table_.TableCellAt(x - area.left(), y - area.top(), col, row)) {
    return nullptr;
  }
  return cellAt(row, col);
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) {
    // The caller gets a bare void pointer, so it must be converted to this exact base first.
    return static_cast<QAccessibleTableInterface*>(this);
  }
  if (type == QAccessible::TableCellInterface) {
    return nullptr;
  }
  return ControlAccessible::interface_cast(type);
}

QString GridAccessible::columnDescription(int column) const {
  (void)column;
  return {};
}

QString GridAccessible::rowDescription(int row) const {
  (void)row;
  return {};
}

int GridAccessible::columnCount() const {
  return table_.TableColumnCount();
}

int GridAccessible::rowCount() const {
  return table_.TableRowCount();
}
bool GridAccessible::isColumnSelected(int column) const {
  (void)column;
  return false;
}

bool GridAccessible::isRowSelected(int row) const {
  (void)row;
  return false;
}

bool GridAccessible::selectRow(int row) {
  (void)row;
  // False tells the caller that the request was not carried out.
  return false;
}

bool GridAccessible::selectColumn(int column) {
  (void)column;
  return false;
}

bool GridAccessible::unselectRow(int row) {
  (void)row;
  return false;
}

bool GridAccessible::unselectColumn(int column) {
  (void)column;
  return false;
}

// A cell's interface reads the grid afresh each time, so it outlives any
// change of what the cells hold; cellAt makes them anew when the grid's
// size changes.
void GridAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
  (void)event;
}
