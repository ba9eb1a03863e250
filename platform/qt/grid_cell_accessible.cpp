// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/grid_cell_accessible.h"

#include <QWidget>
#include <QWindow>

#include "platform/draw_grid.h"
#include "platform/form.h"
#include "platform/qt/accessibility_bridge.h"
#include "platform/qt/grid_accessible.h"
#include "platform/qt/qt_form_host.h"

GridCellAccessible::GridCellAccessible(QAccessible::Id table, int col, int row)
    : table_(table), col_(col), row_(row) {}

TDrawGrid* GridCellAccessible::Grid() const {
  auto* table = dynamic_cast<GridAccessible*>(QAccessible::accessibleInterface(table_));
  if (table == nullptr || !table->isValid()) {
    return nullptr;
  }
  TDrawGrid& grid = table->Grid();
  return col_ < grid.ColCount() && row_ < grid.RowCount() ? &grid : nullptr;
}

bool GridCellAccessible::isValid() const {
  return Grid() != nullptr;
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
  const TDrawGrid* grid = Grid();
  if (grid == nullptr || !grid->OnAccessibleCell) {
    return {};
  }
  switch (t) {
    case QAccessible::Name:
      return QString::fromStdString(grid->OnAccessibleCell(col_, row_).name);
    case QAccessible::Description:
      return QString::fromStdString(grid->OnAccessibleCell(col_, row_).description);
    default:
      return {};
  }
}

void GridCellAccessible::setText(QAccessible::Text t, const QString& text) {
  (void)t;
  (void)text;
}

QRect GridCellAccessible::rect() const {
  const TDrawGrid* grid = Grid();
  return grid != nullptr ? AccessibilityBridge::ScreenRect(*grid, grid->CellRect(col_, row_))
                         : QRect();
}

QAccessible::State GridCellAccessible::state() const {
  QAccessible::State state;
  const TDrawGrid* grid = Grid();
  state.invisible = grid == nullptr || !grid->Showing();
  state.disabled = grid == nullptr || !grid->IsEnabledInTree();
  return state;
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface) {
    return static_cast<QAccessibleTableCellInterface*>(this);
  }
  return nullptr;
}

QAccessibleInterface* GridCellAccessible::table() const {
  QAccessibleInterface* table = QAccessible::accessibleInterface(table_);
  return table != nullptr && table->isValid() ? table : nullptr;
}
