// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/accessible_table.h"
#include "platform/canvas.h"
#include "platform/win_control.h"

enum TGridOption : unsigned {
  goFixedVertLine = 1,
  goFixedHorzLine = 2,
  goVertLine = 4,
  goHorzLine = 8,
};
using TGridOptions = unsigned;

enum TGridDrawStateFlag : unsigned { gdSelected = 1, gdFocused = 2 };
using TGridDrawState = unsigned;

using TDrawCellEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;

// An owner-drawn grid without fixed cells, border or scroll bars. Grid lines
// are one silver pixel right of every column and below every row. OnDrawCell
// is called, after all lines, for the cells that meet the area being
// painted, row by row from the top, each row from the left.
class TDrawGrid : public TWinControl, private TAccessibleTable {
 public:
  explicit TDrawGrid(TComponent* AOwner);

  int ColCount() const { return static_cast<int>(colWidths_.size()); }
  int RowCount() const { return static_cast<int>(rowHeights_.size()); }
  // At least 1; new columns and rows take the default sizes.
  void SetColCount(int count);
  void SetRowCount(int count);
  int DefaultColWidth() const { return 64; }
  int DefaultRowHeight() const { return 24; }
  int ColWidths(int col) const { return colWidths_[col]; }
  int RowHeights(int row) const { return rowHeights_[row]; }
  void SetColWidth(int col, int width);
  void SetRowHeight(int row, int height);

  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions options);

  // The sum of (size + line) over the columns, no more than the client
  // width; likewise for the rows.
  int GridWidth() const;
  int GridHeight() const;
  // The cell's rectangle without its lines.
  TRect CellRect(int col, int row) const;
  // The cell under a point of the client area; a line belongs to the cell on
  // its left or above it. False outside every cell.
  bool MouseToCell(int x, int y, int& col, int& row) const;

  // The current cell, (0, 0) at first. Every move of it while the grid has
  // the focus is told to assistive technology: it is the cursor a screen
  // reader reviews the grid by.
  int Col() const { return col_; }
  int Row() const { return row_; }
  void MoveCurrent(int col, int row);

  // What assistive technology calls the grid.
  void SetAccessibleName(const std::string& name);

  // Valid while OnDrawCell runs.
  TCanvas& Canvas() const { return *canvas_; }
  TDrawCellEvent OnDrawCell;
  // Asked only while assistive technology listens. The control laid over a
  // cell that stands for it there (see SetAccessibleCell), or nullptr;
  // asked often, so cheap.
  std::function<TControl*(int ACol, int ARow)> OnAccessibleCover;
  // What a cell, or the control that covers it, is called; without it a
  // cell is told by its place alone.
  std::function<TAccessibleCell(int ACol, int ARow)> OnAccessibleCell;

  void Paint(TCanvas& canvas) override;
  bool Opaque() const override { return true; }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseWheel(TShiftState shift, int delta) override;
  void KeyDown(TKey key, TShiftState shift) override;
  void FocusEntered(TFocusReason reason) override;
  void FocusLeft() override;

  // A table of its cells, named by AccessibleName.
  TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Table; }
  std::string AccessibleName() const override { return accessibleName_; }
  const TAccessibleTable* AccessibleTable() const override { return this; }

 private:
  int TableColumnCount() const override { return ColCount(); }
  int TableRowCount() const override { return RowCount(); }
  TAccessibleCell TableCell(int col, int row) const override;
  TControl* TableCellControl(int col, int row) const override;
  TRect TableCellRect(int col, int row) const override { return CellRect(col, row); }
  bool TableCellAt(int x, int y, int& col, int& row) const override {
    return MouseToCell(x, y, col, row);
  }
  int TableCurrentColumn() const override { return col_; }
  int TableCurrentRow() const override { return row_; }

  int LineWidth(bool vertical) const;
  // Recomputes where each column and row starts after a size or option change.
  void UpdateGeometry();
  // The number of rows that fit whole into the client height, at least 1.
  int PageRows() const;
  void InvalidateCell(int col, int row);
  void PaintCells(TCanvas& canvas, const TRect& area);
  // What every cell of one paint shares.
  struct CellPass;
  void PaintCell(const CellPass& pass, int c, int r);
  std::vector<int> colWidths_;
  std::vector<int> rowHeights_;
  // colStarts_[c] is the left edge of column c, colStarts_[ColCount()] the
  // right edge of the last line; likewise rowStarts_.
  std::vector<int> colStarts_;
  std::vector<int> rowStarts_;
  // Wheel turns smaller than a notch add up until they make one.
  int wheelDelta_ = 0;
  TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
  int col_ = 0;
  int row_ = 0;
  TCanvas* canvas_ = nullptr;
  std::string accessibleName_;
};
