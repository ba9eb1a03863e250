// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleTableInterface>
#include <vector>

#include "platform/qt/control_accessible.h"

class TAccessibleTable;

// A control that describes a table, as a table of its cells. A cell that a
// control stands for is that control; the others are cells of their own,
// made on first demand.
class GridAccessible : public ControlAccessible, public QAccessibleTableInterface {
 public:
  GridAccessible(TControl& grid, AccessibilityBridge& bridge);
  const TAccessibleTable& Table() const { return table_; }
  // A cell's place on the screen.
  QRect CellRect(int col, int row) const;
  // Frees the cells made so far; they go with the grid's interface, or when
  // the grid's size changes.
  void ForgetCells();

  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QAccessibleInterface* cellAt(int row, int column) const override;
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int columnCount() const override;
  int rowCount() const override;
  int selectedCellCount() const override { return 0; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int column) const override;
  bool isRowSelected(int row) const override;
  bool selectRow(int row) override;
  bool selectColumn(int column) override;
  bool unselectRow(int row) override;
  bool unselectColumn(int column) override;
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

 private:
  const TAccessibleTable& table_;
  // The ids of the cells made so far, row by row; 0 for none.
  mutable std::vector<QAccessible::Id> cells_;
  mutable int cellsCols_ = 0;
};
