// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/draw_grid.h"

#include <algorithm>
#include <utility>

#include "platform/application.h"

namespace {

// Draws a grid of cells without scrolling and moves a current cell by mouse, wheel and keys. Sizes
// are kept per column and row, and UpdateGeometry sums them into start positions that painting,
// hit testing and CellRect all read, so it has to follow each change of a size, a count or the
// line options. Input ends in MoveCurrent, which clamps the target and repaints just the two cells
// involved. Paint fills the space beyond the cells, then the lines, and leaves the cells to
// PaintCells, which calls OnDrawCell for each one it draws.
constexpr int kWheelNotch = 120;

// starts[i] is where span i begins and starts.back() where the last ends.
// Returns the range [first, last) of spans that meet [from, to).
std::pair<int, int> SpansMeeting(const std::vector<int>& starts, int from, int to) {
  // With starts {0, 65, 130}, the range from 64 to 66 gives [0, 2): the last start not after 64 is
  // span 0, and the first start not before 66 is index 2. Clamping turns a range past the end into
  // an empty one.
  const int count = static_cast<int>(starts.size()) - 1;
  const int first =
      static_cast<int>(std::upper_bound(starts.begin(), starts.end(), from) - starts.begin()) - 1;
  const int last =
      static_cast<int>(std::lower_bound(starts.begin(), starts.end(), to) - starts.begin());
  return {std::clamp(first, 0, count), std::clamp(last, 0, count)};
}

// The span that holds coordinate v, or -1 outside all of them.
int SpanAt(const std::vector<int>& starts, int v) {
  if (v < starts.front() || v >= starts.back()) {
    return -1;
  }
  // Taking the last start not after v means a span of zero extent is never hit. With starts {0,
  // 65, 130}, 64 is in span 0 and 65 in span 1.
  return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), v) - starts.begin()) - 1;
}

// Each span includes the line after it: sizes {64, 64} with a line of 1 give {0, 65, 130}. The
// extra last entry is the end of the grid, so starts is never empty.
void Accumulate(const std::vector<int>& sizes, int line, std::vector<int>& starts) {
  starts.resize(sizes.size() + 1);
  starts[0] = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    starts[i + 1] = starts[i] + sizes[i] + line;
  }
}

}  // namespace

TDrawGrid::TDrawGrid(TComponent* AOwner)
    : TWinControl(AOwner), colWidths_(5, DefaultColWidth()), rowHeights_(5, DefaultRowHeight()) {
  // Has to run before anything asks for geometry, since the methods call back() on the start
  // vectors, which are empty until now.
  UpdateGeometry();
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 320, 120);
}

int TDrawGrid::LineWidth(bool vertical) const {
  // Only goVertLine and goHorzLine count; the two fixed-line options do not change the geometry.
  return (options_ & (vertical ? goVertLine : goHorzLine)) != 0 ? 1 : 0;
}

void TDrawGrid::UpdateGeometry() {
  Accumulate(colWidths_, LineWidth(true), colStarts_);
  Accumulate(rowHeights_, LineWidth(false), rowStarts_);
}

void TDrawGrid::SetColCount(int count) {
  count = std::max(1, count);
  if (count == ColCount()) {
    return;
  }
  colWidths_.resize(count, DefaultColWidth());
  // Keeps the current cell inside a smaller grid: column 4 becomes column 2 when the count drops
  // to 3.
  col_ = std::min(col_, count - 1);
  UpdateGeometry();
  Invalidate();
}

void TDrawGrid::SetRowCount(int count) {
  count = std::max(1, count);
  if (count == RowCount()) {
    return;
  }
  rowHeights_.resize(count, DefaultRowHeight());
  row_ = std::min(row_, count - 1);
  UpdateGeometry();
  Invalidate();
}

void TDrawGrid::SetColWidth(int col, int width) {
  // A column that does not exist has no width to set.
  if (col < 0 || col >= ColCount()) {
    return;
  }
  // A column of width 0 shows no cell but still takes up its line.
  width = std::max(0, width);
  if (colWidths_[col] == width) {
    return;
  }
  colWidths_[col] = width;
  UpdateGeometry();
  Invalidate();
}

void TDrawGrid::SetRowHeight(int row, int height) {
  if (row < 0 || row >= RowCount()) {
    return;
  }
  height = std::max(0, height);
  if (rowHeights_[row] == height) {
    return;
  }
  rowHeights_[row] = height;
  UpdateGeometry();
  Invalidate();
}

void TDrawGrid::SetAccessibleName(const std::string& name) {
  accessibleName_ = name;
}

TAccessibleCell TDrawGrid::TableCell(int col, int row) const {
  return OnAccessibleCell ? OnAccessibleCell(col, row) : TAccessibleCell();
}

TControl* TDrawGrid::TableCellControl(int col, int row) const {
  return OnAccessibleCover ? OnAccessibleCover(col, row) : nullptr;
}

void TDrawGrid::SetOptions(TGridOptions options) {
  if (options_ == options) {
    return;
  }
  options_ = options;
  // Switching a line on or off shifts every start after the first, even though no size changed.
  UpdateGeometry();
  Invalidate();
}

int TDrawGrid::GridWidth() const {
  return std::min(colStarts_.back(), ClientWidth());
}

int TDrawGrid::GridHeight() const {
  return std::min(rowStarts_.back(), ClientHeight());
}

TRect TDrawGrid::CellRect(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) {
    // The empty rectangle lets InvalidateCell take any indexes, because InvalidateRect ignores it.
    // With default sizes and lines, cell (1, 1) is {65, 25, 129, 49}.
    return {};
  }
  return {colStarts_[col], rowStarts_[row], colStarts_[col] + colWidths_[col],
          rowStarts_[row] + rowHeights_[row]};
}

bool TDrawGrid::MouseToCell(int x, int y, int& col, int& row) const {
  // Cells may extend past the client area, and a point there is no hit. Negative coordinates are
  // rejected by SpanAt. The outputs mean something only when the result is true, as one of them
  // may be -1 otherwise.
  if (x >= ClientWidth() || y >= ClientHeight()) {
    return false;
  }
  col = SpanAt(colStarts_, x);
  row = SpanAt(rowStarts_, y);
  return col >= 0 && row >= 0;
}

void TDrawGrid::InvalidateCell(int col, int row) {
  InvalidateRect(CellRect(col, row));
}

void TDrawGrid::MoveCurrent(int col, int row) {
  // Callers pass targets beyond the edges and rely on this clamp, which stops them at the last
  // cell.
  col = std::clamp(col, 0, ColCount() - 1);
  row = std::clamp(row, 0, RowCount() - 1);
  if (col == col_ && row == row_) {
    return;
  }
  // Marks the old cell while col_ and row_ still name it, and the new one after they change; both
  // look different once the current cell moves.
  InvalidateCell(col_, row_);
  col_ = col;
  row_ = row;
  InvalidateCell(col_, row_);
  // Told last, so that TableCurrentColumn and TableCurrentRow already give the new cell.
  FocusMovedWithin();
}

int TDrawGrid::PageRows() const {
  int rows = 0;
  // The line under a row need not fit. With five default rows, lines and a client height of 120,
  // the bottoms are 24, 49, 74, 99 and 124, so four rows count.
  while (rows < RowCount() && rowStarts_[rows] + rowHeights_[rows] <= ClientHeight()) {
    ++rows;
  }
  // At least one, so that the page keys still move when even the first row is too tall.
  return std::max(1, rows);
}

void TDrawGrid::Paint(TCanvas& canvas) {
  const TRect client = ClientRect();
  const TRect area = canvas.ClipRect().Intersection(client);
  if (area.IsEmpty()) {
    return;
  }
  const int cellsRight = std::min(colStarts_.back(), client.Right);
  const int cellsBottom = std::min(rowStarts_.back(), client.Bottom);
  canvas.Brush().SetColor(Color());
  canvas.FillRect(TRect{cellsRight, 0, client.Right, client.Bottom}.Intersection(area));
  // Ends at cellsRight because the strip to the right, filled just before, already covers the
  // corner.
  canvas.FillRect(TRect{0, cellsBottom, cellsRight, client.Bottom}.Intersection(area));

  // Spans include their lines, so a repaint area that touches only a line still finds the column
  // or row it belongs to.
  const auto [firstCol, endCol] = SpansMeeting(colStarts_, area.Left, area.Right);
  const auto [firstRow, endRow] = SpansMeeting(rowStarts_, area.Top, area.Bottom);
  canvas.Brush().SetColor(clSilver);
  if (const int line = LineWidth(true); line > 0) {
    for (int c = firstCol; c < endCol; ++c) {
      const int x = colStarts_[c] + colWidths_[c];
      canvas.FillRect(TRect{x, 0, x + line, cellsBottom}.Intersection(area));
    }
  }
  if (const int line = LineWidth(false); line > 0) {
    for (int r = firstRow; r < endRow; ++r) {
      const int y = rowStarts_[r] + rowHeights_[r];
      canvas.FillRect(TRect{0, y, cellsRight, y + line}.Intersection(area));
    }
  }
  PaintCells(canvas, area);
}

struct TDrawGrid::CellPass {
  TCanvas& canvas;
  const TRect& area;
  const TFont font;
  const bool focused;
  // A copy, so a handler that assigns OnDrawCell during the paint does not destroy the function
  // being run.
  const TDrawCellEvent handler;
};

void TDrawGrid::PaintCells(TCanvas& canvas, const TRect& area) {
  // The form hands over a fresh canvas in the grid's font: each cell starts
  // from that font, whatever the cell before it changed.
  const CellPass pass{canvas, area, canvas.Font(), Focused(), OnDrawCell};
  canvas_ = &canvas;
  // A cell is filled by the grid, then mostly again by its handler: only
  // the last of the fills that cover each other is drawn.
  struct HeldFills {
    TCanvas& canvas;
    explicit HeldFills(TCanvas& c) : canvas(c) { canvas.HoldFills(); }
    // As a destructor, it releases the fills even when an exception leaves PaintCells.
    ~HeldFills() { canvas.ReleaseFills(); }
  } held{canvas};
  Application->Dispatch([this, &pass] {
    const auto [firstCol, endCol] = SpansMeeting(colStarts_, pass.area.Left, pass.area.Right);
    const auto [firstRow, endRow] = SpansMeeting(rowStarts_, pass.area.Top, pass.area.Bottom);
    // A handler may change the counts while it runs, so they are read again for each row and cell
    // instead of trusting the range found before.
    for (int r = firstRow; r < endRow && r < RowCount(); ++r) {
      for (int c = firstCol; c < endCol && c < ColCount(); ++c) {
        PaintCell(pass, c, r);
      }
    }
  });
  canvas_ = nullptr;
}

void TDrawGrid::PaintCell(const CellPass& pass, int c, int r) {
  const TRect rect = CellRect(c, r);
  // A cell can be in the range because only its line meets the area: column 0 of width 64 is found
  // for x from 64 to 65, but its rectangle ends at 64.
  if (!rect.Intersects(pass.area)) {
    return;
  }
  const bool current = c == col_ && r == row_;
  pass.canvas.Font() = pass.font;
  TColor fill = Color();
  // Without the focus, the current cell is shown by highlight colours, set before the handler so
  // that it draws with them; with the focus, it keeps the normal colours and gets a focus
  // rectangle.
  if (current && !pass.focused) {
    fill = clHighlight;
    pass.canvas.Font().SetColor(clHighlightText);
  }
  pass.canvas.Brush().SetColor(fill);
  pass.canvas.FillRect(rect);
  TGridDrawState state = 0;
  if (current) {
    state = pass.focused ? gdSelected | gdFocused : gdSelected;
  }
  if (pass.handler) {
    pass.handler(this, c, r, rect, state);
  }
  // Drawn after the handler, which would otherwise paint over it.
  if (current && pass.focused) {
    pass.canvas.DrawFocusRect(rect);
  }
}

void TDrawGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  (void)shift;
  int col = 0;
  int row = 0;
  if (button == mbLeft && MouseToCell(x, y, col, row)) {
    MoveCurrent(col, row);
  }
}

void TDrawGrid::MouseWheel(TShiftState shift, int delta) {
  (void)shift;
  wheelDelta_ += delta;
  // Division rounds towards zero, so the remainder keeps its sign in both directions. A delta of
  // 180 moves one row and keeps 60; another 60 then completes the next notch.
  const int notches = wheelDelta_ / kWheelNotch;
  wheelDelta_ -= notches * kWheelNotch;
  // Turning the wheel towards the user goes down the rows.
  MoveCurrent(col_, row_ - notches);
}

void TDrawGrid::KeyDown(TKey key, TShiftState shift) {
  const bool ctrl = (shift & ssCtrl) != 0;
  switch (key) {
    case VK_LEFT:
      MoveCurrent(col_ - 1, row_);
      break;
    case VK_RIGHT:
      MoveCurrent(col_ + 1, row_);
      break;
    case VK_UP:
      MoveCurrent(col_, row_ - 1);
      break;
    case VK_DOWN:
      MoveCurrent(col_, row_ + 1);
      break;
    case VK_PRIOR:
      // May go below zero, as from row 2 with a page of 4, and MoveCurrent then stops at row 0.
      MoveCurrent(col_, row_ - PageRows());
      break;
    case VK_NEXT:
      MoveCurrent(col_, row_ + PageRows());
      break;
    case VK_HOME:
      MoveCurrent(0, ctrl ? 0 : row_);
      break;
    case VK_END:
      MoveCurrent(ColCount() - 1, ctrl ? RowCount() - 1 : row_);
      break;
    default:
      break;
  }
}

void TDrawGrid::FocusEntered(TFocusReason reason) {
  (void)reason;
  // Focus changes how only the current cell is painted, so nothing else needs a repaint.
  InvalidateCell(col_, row_);
}

void TDrawGrid::FocusLeft() {
  InvalidateCell(col_, row_);
}
