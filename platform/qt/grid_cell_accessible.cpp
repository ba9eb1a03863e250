// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/grid_cell_accessible.h"

#include "platform/accessible_table.h"
#include "platform/control.h"
#include "platform/qt/grid_accessible.h"

// Answers accessibility queries about one table cell, a leaf, from its column, its row and the id
// of its table's interface. The id is looked up anew for each query that needs the table, so no
// pointer to a freed table is kept. Text, place, state and validity go through Table(), which also
// demands that the cell still lies within the table's present size; parent and window go through
// table(), which asks only that the table be valid.
GridCellAccessible::GridCellAccessible(QAccessible::Id table, int col, int row)
    : table_(table), col_(col), row_(row) {}

GridAccessible* GridCellAccessible::Table() const {
  auto* table = dynamic_cast<GridAccessible*>(QAccessible::accessibleInterface(table_));
  if (table == nullptr || !table->isValid()) {
    return nullptr;
  }
  const TAccessibleTable& cells = table->Table();
  // Indices count from 0: a cell in column 5 turns invalid once the table has 5 columns, though
  // the table itself lives on.
  return col_ < cells.TableColumnCount() && row_ < cells.TableRowCount() ? table : nullptr;
}

bool GridCellAccessible::isValid() const {
  return Table() != nullptr;
}

QWindow* GridCellAccessible::window() const {
  const QAccessibleInterface* grid = table();
  return grid != nullptr ? grid->window() : nullptr;
}

QAccessibleInterface* GridCellAccessible::parent() const {
  return table();
}

QAccessibleInterface* GridCellAccessible::child(int index) const {
  (void)index;
  return nullptr;
}

int GridCellAccessible::indexOfChild(const QAccessibleInterface* child) const {
  (void)child;
  return -1;
}

QAccessibleInterface* GridCellAccessible::childAt(int x, int y) const {
  (void)x;
  (void)y;
  return nullptr;
}

QString GridCellAccessible::text(QAccessible::Text t) const {
  const GridAccessible* table = Table();
  if (table == nullptr) {
    return {};
  }
  switch (t) {
    case QAccessible::Name:
      return QString::fromStdString(table->Table().TableCell(col_, row_).name);
    case QAccessible::Description:
      return QString::fromStdString(table->Table().TableCell(col_, row_).description);
    default:
      return {};
  }
}

void GridCellAccessible::setText(QAccessible::Text t, const QString& text) {
  (void)t;
  (void)text;
}

QRect GridCellAccessible::rect() const {
  const GridAccessible* table = Table();
  return table != nullptr ? table->CellRect(col_, row_) : QRect();
}

// As its table's: a cell shows and is enabled with the table.
QAccessible::State GridCellAccessible::state() const {
  QAccessible::State state;
  const GridAccessible* table = Table();
  // The state is read afresh from the table's control; a cell without its table takes a fixed one
  // instead.
  const TAccessibleState described =
      table != nullptr ? table->Control().AccessibleState() : TAccessibleState{true, true};
  state.invisible = described.invisible;
  state.disabled = described.disabled;
  return state;
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface) {
    // Cast before it becomes a void pointer: this second base lies at another address than the
    // object's first.
    return static_cast<QAccessibleTableCellInterface*>(this);
  }
  return nullptr;
}

QAccessibleInterface* GridCellAccessible::table() const {
  QAccessibleInterface* table = QAccessible::accessibleInterface(table_);
  return table != nullptr && table->isValid() ? table : nullptr;
}
