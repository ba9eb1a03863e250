// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/button.h"
#include "platform/draw_grid.h"
#include "platform/form.h"
#include "platform/qt/qt_paint_backend.h"
#include "tests/support/form_driver.h"

namespace {

using Cell = std::pair<int, int>;

// What the grid's handler was given for one cell: its arguments, and the brush colour and font
// found on the canvas at that moment. They are stored by value, so what the handler does to the
// canvas afterwards leaves the record alone.
struct DrawCall {
  int col;
  int row;
  TRect rect;
  TGridDrawState state;
  TColor brush;
  TFont font;
};

// A grid sized like a board: square cells of 20 pixels with a line after
// each, so the cell (c, r) starts at (21c, 21r).
void SizeLikeBoard(TDrawGrid& grid, int cols, int rows) {
  // The counts come first, because a width or height can only be set for a column or row that
  // exists.
  grid.SetColCount(cols);
  grid.SetRowCount(rows);
  for (int c = 0; c < cols; ++c) {
    grid.SetColWidth(c, 20);
  }
  for (int r = 0; r < rows; ++r) {
    grid.SetRowHeight(r, 20);
  }
  // Just large enough for all cells and their lines: 10 columns take 10 × 21 = 210 pixels.
  grid.SetBounds(0, 0, cols * 21, rows * 21);
}

// A colour as the 8-bit pixels of a painted image hold it.
QColor Palette(TColor color) {
  return QColor(ToQColor(color).rgb());
}

// Paints the grid alone as its form would: a fresh canvas in `font`,
// clipped to the dirty rectangle.
QImage PaintGrid(TDrawGrid& grid, const TRect& dirty, const TFont& font = TFont()) {
  QImage image(grid.Width(), grid.Height(), QImage::Format_RGB32);
  // Black shows up wherever the grid fails to paint, since the colours the tests expect are
  // others.
  image.fill(Qt::black);
  QPainter painter(&image);
  QtPaintBackend backend(painter);
  TCanvas canvas(backend, dirty);
  canvas.Font() = font;
  grid.Paint(canvas);
  return image;
}

class GridPaintTest : public testing::Test {
 protected:
  GridPaintTest() {
    SizeLikeBoard(grid, 10, 10);
    // Records each call before anything else, so the entry shows the canvas as the grid prepared
    // it. The optional scribbling then spoils that state for the next cell.
    grid.OnDrawCell = [this](TObject* sender, int col, int row, TRect rect, TGridDrawState state) {
      EXPECT_EQ(sender, &grid);
      TCanvas& canvas = grid.Canvas();
      calls.push_back({col, row, rect, state, canvas.Brush().Color(), canvas.Font()});
      if (scribble) {
        // Everything a handler may change, to see none of it carry over.
        canvas.Brush().SetColor(clRed);
        canvas.Font().SetColor(clBlue);
        canvas.Font().SetBold(true);
        canvas.Font().SetHeight(-30);
        canvas.FillRect({rect.Left, rect.Top, rect.Left + 5, rect.Top + 5});
      }
    };
  }

  // Reduces the calls to their cells but keeps their order, so a comparison also checks the order
  // of drawing.
  std::vector<Cell> CalledCells() const {
    std::vector<Cell> cells;
    for (const DrawCall& call : calls) {
      cells.emplace_back(call.col, call.row);
    }
    return cells;
  }

  TDrawGrid grid{nullptr};
  std::vector<DrawCall> calls;
  bool scribble = false;
};

TEST_F(GridPaintTest, DrawsExactlyTheCellsThatMeetTheDirtyAreaRowByRow) {
  std::vector<Cell> everyCell;
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) {
      everyCell.emplace_back(c, r);
    }
  }
  // Cell 1 covers pixels 21 to 40 and the line after it is pixel 41. An area of just column 20
  // therefore meets no cell, while 20 to 21 meets cell 1. In the row case the area ends before x =
  // 64, so it still takes in pixel 63, the first of column 3.
  const struct {
    const char* name;
    TRect dirty;
    std::vector<Cell> cells;
  } cases[] = {
      {"two by two cells", {25, 25, 60, 60}, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
      {"one pixel", {0, 0, 1, 1}, {{0, 0}}},
      {"a vertical line only", {20, 0, 21, 210}, {}},
      {"a horizontal line only", {0, 41, 210, 42}, {}},
      {"a line and the cell after it", {20, 0, 22, 20}, {{1, 0}}},
      {"the last cell", {189, 189, 210, 210}, {{9, 9}}},
      {"part of a row", {0, 42, 64, 43}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
      {"the whole grid", {0, 0, 210, 210}, everyCell},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    PaintGrid(grid, c.dirty);
    EXPECT_EQ(CalledCells(), c.cells);
    for (const DrawCall& call : calls) {
      // The handler gets the whole cell without its line, even where the dirty area covers only
      // part of it.
      EXPECT_EQ(call.rect,
                (TRect{call.col * 21, call.row * 21, call.col * 21 + 20, call.row * 21 + 20}));
    }
  }
}

TEST_F(GridPaintTest, EachCellStartsFromTheGridsFontAndFill) {
  TFont font;
  font.SetName("Sans");
  font.SetHeight(-13);
  scribble = true;
  // Columns 0 to 2 end before x = 63, and y = 21 is the first pixel of row 1, so this area meets
  // six cells in two rows.
  PaintGrid(grid, {0, 0, 63, 22}, font);
  ASSERT_EQ(CalledCells(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));

  // The current cell, while the grid lacks the focus, is the selection.
  EXPECT_EQ(calls[0].brush, clHighlight);
  EXPECT_EQ(calls[0].font.Color(), clHighlightText);
  EXPECT_EQ(calls[0].state, gdSelected);
  // All other cells come after a handler call that changed brush and font, so a state carried over
  // would show here.
  for (std::size_t i = 1; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].brush, clWindow);
    EXPECT_EQ(calls[i].font, font);
    EXPECT_EQ(calls[i].state, 0u);
  }
}

TEST_F(GridPaintTest, FillsCellsBeforeTheHandlerAndLinesInSilver) {
  // Moves the selection away from the corner, so that cell (0, 0) can be checked for the plain
  // fill.
  grid.MoveCurrent(3, 2);
  // Larger than the 210 pixels the cells need, which leaves a strip on the right and below to
  // check.
  grid.SetBounds(0, 0, 250, 250);
  scribble = true;
  const QImage image = PaintGrid(grid, {0, 0, 250, 250});
  const QColor silver(0xC0, 0xC0, 0xC0);
  const QColor window = Palette(clWindow);
  const QColor red(0xFF, 0, 0);

  // What the handler drew through the grid's canvas.
  EXPECT_EQ(image.pixelColor(2, 2), red);
  // Two pixels into cell (3, 2), inside the 5 × 5 square the handler paints. The checks ten pixels
  // in fall outside that square and show the grid's fill.
  EXPECT_EQ(image.pixelColor(21 * 3 + 2, 21 * 2 + 2), red);
  // The grid's own fill around it.
  EXPECT_EQ(image.pixelColor(10, 10), window);
  EXPECT_EQ(image.pixelColor(21 * 3 + 10, 21 * 2 + 10), Palette(clHighlight));
  EXPECT_EQ(image.pixelColor(21 * 4 + 10, 21 * 2 + 10), window);

  // Lines right of every column and below every row, over the cell area.
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(image.pixelColor(21 * i + 20, 7), silver);
    EXPECT_EQ(image.pixelColor(7, 21 * i + 20), silver);
    // Row 209 is the line below the last cells, so the lines run to the very end of the cell area.
    EXPECT_EQ(image.pixelColor(21 * i + 20, 209), silver);
  }
  // None along the left or top edge, and none beyond the cells.
  EXPECT_EQ(image.pixelColor(0, 10), window);
  EXPECT_EQ(image.pixelColor(10, 0), window);
  // Column 20 carries a line within the cells, but y = 230 is past their end at 210.
  EXPECT_EQ(image.pixelColor(20, 230), window);
  EXPECT_EQ(image.pixelColor(230, 20), window);
}

TEST_F(GridPaintTest, OptionsWithoutLinesPutTheCellsSideBySide) {
  // Leaves only the lines between rows. Columns now start every 20 pixels and rows still every 21,
  // which puts cell (2, 2) at (40, 42).
  grid.SetOptions(goHorzLine);
  EXPECT_EQ(grid.CellRect(2, 2), (TRect{40, 42, 60, 62}));
  const QImage image = PaintGrid(grid, {0, 0, 210, 210});
  // Without vertical lines, x = 20 is the first pixel of column 1.
  EXPECT_NE(image.pixelColor(20, 5), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(image.pixelColor(5, 20), QColor(0xC0, 0xC0, 0xC0));
}

TEST(DrawGridGeometry, CountsStayAtLeastOneAndNewOnesTakeTheDefaultSizes) {
  TDrawGrid grid(nullptr);
  grid.SetColWidth(0, 20);
  grid.SetColCount(0);
  EXPECT_EQ(grid.ColCount(), 1);
  grid.SetRowCount(-7);
  EXPECT_EQ(grid.RowCount(), 1);
  grid.SetColCount(3);
  // The first column keeps the width it was given through both changes of the count. Only the
  // columns added later start at the default.
  EXPECT_EQ(grid.ColWidths(0), 20);
  EXPECT_EQ(grid.ColWidths(1), grid.DefaultColWidth());
  EXPECT_EQ(grid.ColWidths(2), 64);
  grid.SetRowCount(2);
  EXPECT_EQ(grid.RowHeights(1), 24);
  // Adds up sizes and lines: column 2 starts at 20 + 1 + 64 + 1 = 86 and ends at 150, and row 1
  // starts at 24 + 1 = 25 and ends at 49.
  EXPECT_EQ(grid.CellRect(2, 1), (TRect{20 + 1 + 64 + 1, 25, 20 + 1 + 64 + 1 + 64, 25 + 24}));
}

TEST(DrawGridGeometry, CellAreaIsTheSumOfSizesAndLinesUpToTheClientSize) {
  const struct {
    int cols;
    int size;
    int extent;
    int expected;
  } cases[] = {
      {10, 20, 210, 210},
      {10, 20, 300, 210},
      {10, 20, 100, 100},
      {1, 20, 210, 21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cols << " columns in " << c.extent);
    TDrawGrid grid(nullptr);
    SizeLikeBoard(grid, c.cols, c.cols);
    // Replaces the fitting bounds that SizeLikeBoard has just set. Room to spare adds nothing to
    // the 210 pixels of ten columns, while 100 pixels cut them off at 100.
    grid.SetBounds(0, 0, c.extent, c.extent);
    EXPECT_EQ(grid.GridWidth(), c.expected);
    EXPECT_EQ(grid.GridHeight(), c.expected);
  }
}

TEST(DrawGridCurrentCell, ShrinkingKeepsTheCurrentCellOnTheGrid) {
  TDrawGrid grid(nullptr);
  grid.MoveCurrent(4, 3);
  grid.SetColCount(2);
  grid.SetRowCount(1);
  // Column 4 and row 3 no longer exist, so each falls back to the last one left.
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 0);
}

// Each case starts from a new grid. A page moves four rows, so from row 0 it reaches row 4, but
// from row 8 it stops at the last row, 9. Home and End stay in the row unless Ctrl is held, which
// sends them to the corners.
TEST(DrawGridCurrentCell, KeysMoveItWithinTheGrid) {
  const struct {
    Cell from;
    TKey key;
    TShiftState shift;
    Cell to;
  } cases[] = {
      {{0, 0}, VK_LEFT, 0, {0, 0}},      {{0, 0}, VK_UP, 0, {0, 0}},
      {{0, 0}, VK_RIGHT, 0, {1, 0}},     {{0, 0}, VK_DOWN, 0, {0, 1}},
      {{9, 9}, VK_RIGHT, 0, {9, 9}},     {{9, 9}, VK_DOWN, 0, {9, 9}},
      {{2, 0}, VK_NEXT, 0, {2, 4}},      {{2, 8}, VK_NEXT, 0, {2, 9}},
      {{2, 6}, VK_PRIOR, 0, {2, 2}},     {{2, 2}, VK_PRIOR, 0, {2, 0}},
      {{5, 5}, VK_HOME, 0, {0, 5}},      {{5, 5}, VK_END, 0, {9, 5}},
      {{5, 5}, VK_HOME, ssCtrl, {0, 0}}, {{5, 5}, VK_END, ssCtrl, {9, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "key " << c.key << " from " << c.from.first << "," << c.from.second);
    TDrawGrid grid(nullptr);
    SizeLikeBoard(grid, 10, 10);
    // Four rows fit whole into 100 pixels: a page.
    grid.SetHeight(100);
    // Follows the sizing, so that the starting cell exists on the 10 × 10 grid.
    grid.MoveCurrent(c.from.first, c.from.second);
    grid.KeyDown(c.key, c.shift);
    EXPECT_EQ(Cell(grid.Col(), grid.Row()), c.to);
  }
}

TEST(DrawGridCurrentCell, AClickOrTheWheelMovesIt) {
  TDrawGrid grid(nullptr);
  SizeLikeBoard(grid, 10, 10);
  // 45 / 21 = 2 and 25 / 21 = 1 in whole numbers, so the click is in cell (2, 1).
  grid.MouseDown(mbLeft, 0, 45, 25);
  EXPECT_EQ(Cell(grid.Col(), grid.Row()), Cell(2, 1));
  // A line belongs to the cell before it.
  grid.MouseDown(mbLeft, 0, 20, 62);
  EXPECT_EQ(Cell(grid.Col(), grid.Row()), Cell(0, 2));
  // The point lies in cell (4, 4), but only the left button moves the current cell.
  grid.MouseDown(mbRight, 0, 100, 100);
  EXPECT_EQ(Cell(grid.Col(), grid.Row()), Cell(0, 2));

  // One wheel notch is 120 units, and a negative value moves down a row.
  grid.MouseWheel(0, -120);
  EXPECT_EQ(grid.Row(), 3);
  grid.MouseWheel(0, 120);
  EXPECT_EQ(grid.Row(), 2);
  // Half notches add up.
  grid.MouseWheel(0, -60);
  EXPECT_EQ(grid.Row(), 2);
  grid.MouseWheel(0, -60);
  EXPECT_EQ(grid.Row(), 3);
}

// The grid on a shown form, painted by the form's host.
class GridOnFormTest : public testing::Test {
 protected:
  GridOnFormTest() {
    form->SetClientWidth(300);
    form->SetClientHeight(260);
    form->SetColor(clRed);
    grid->SetParent(form.get());
    SizeLikeBoard(*grid, 10, 10);
    // SizeLikeBoard puts the grid at (0, 0), so its place is set afterwards. Away from the origin,
    // a mix-up of form and grid coordinates shows in the tests.
    grid->SetLeft(30);
    grid->SetTop(40);
    button->SetParent(form.get());
    button->SetBounds(250, 10, 40, 25);
    grid->OnDrawCell = [this](TObject*, int col, int row, TRect, TGridDrawState state) {
      calls.push_back({col, row});
      states.push_back(state);
    };
    ShowForm(*form);
  }

  QPoint CellCentre(int col, int row) const {
    return {grid->Left() + col * 21 + 10, grid->Top() + row * 21 + 10};
  }

  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TDrawGrid* grid = new TDrawGrid(form.get());
  TButton* button = new TButton(form.get());
  std::vector<Cell> calls;
  std::vector<TGridDrawState> states;
};

TEST_F(GridOnFormTest, MovingTheCurrentCellRepaintsTheOldAndTheNewCell) {
  // Lets the first paint of the shown form finish, so that the calls counted later come from the
  // move alone.
  ProcessEvents();
  calls.clear();
  grid->MoveCurrent(1, 0);
  // Only the pending paint: a grab would paint the whole window.
  ProcessEvents();
  EXPECT_EQ(calls, (std::vector<Cell>{{0, 0}, {1, 0}}));
}

TEST_F(GridOnFormTest, FocusedGridMarksTheCurrentCellWithDots) {
  const QColor window = Palette(clWindow);
  const QColor highlight = Palette(clHighlight);
  // Takes the focus off the grid, whose current cell is then filled in the highlight colour. With
  // the focus on the grid the same cell has the window colour and dots round it.
  ASSERT_TRUE(form->FocusControl(button, TFocusReason::Other));
  QImage image = ScreenOf(*form);
  const QPoint centre = CellCentre(0, 0);
  EXPECT_EQ(PixelAt(image, centre.x(), centre.y()), highlight);

  ASSERT_TRUE(form->FocusControl(grid, TFocusReason::Tab));
  // Drops the states of earlier paints. Cells are drawn row by row, so the first state after this
  // belongs to (0, 0), the current cell.
  states.clear();
  image = ScreenOf(*form);
  EXPECT_EQ(PixelAt(image, centre.x(), centre.y()), window);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.front(), gdSelected | gdFocused);
  // Dots along the cell's edge, alternating with the fill.
  const int left = grid->Left();
  const int top = grid->Top();
  EXPECT_NE(PixelAt(image, left, top), window);
  EXPECT_EQ(PixelAt(image, left + 1, top), window);
  EXPECT_NE(PixelAt(image, left + 2, top), window);
  EXPECT_NE(PixelAt(image, left, top + 2), window);
  // The cell next to it has no dots.
  EXPECT_EQ(PixelAt(image, left + 21, top), window);
}

TEST_F(GridOnFormTest, ClicksAndKeysMoveTheCurrentCellOfTheFocusedGrid) {
  const QPoint at = CellCentre(4, 3);
  // One click does two things: it gives the grid the focus, which the keys below need, and makes
  // the clicked cell current.
  ClickAt(*form, at.x(), at.y());
  EXPECT_EQ(form->ActiveControl(), grid);
  EXPECT_EQ(Cell(grid->Col(), grid->Row()), Cell(4, 3));
  TypeKey(*form, Qt::Key_Right);
  TypeKey(*form, Qt::Key_Down);
  EXPECT_EQ(Cell(grid->Col(), grid->Row()), Cell(5, 4));
  TypeKey(*form, Qt::Key_Home);
  EXPECT_EQ(Cell(grid->Col(), grid->Row()), Cell(0, 4));
  TypeKey(*form, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(Cell(grid->Col(), grid->Row()), Cell(9, 9));

  // Keys go to the focused control only.
  ASSERT_TRUE(form->FocusControl(button, TFocusReason::Other));
  // In the focused grid this key would move the current cell up to row 8.
  TypeKey(*form, Qt::Key_Up);
  EXPECT_EQ(Cell(grid->Col(), grid->Row()), Cell(9, 9));
}

}  // namespace
