// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <cstdlib>
#include <string>

#include "platform/qt/qt_paint_backend.h"

#include "tests/window/form1_fixture.h"

namespace {

enum class Mark { None, Red, Blue, AllRed };

struct CellLook {
  const char* name;
  int col;
  int row;
  bool lightGrey;  // else the window colour
  Mark mark;
};

class LostBoardTest : public Form1Test, public testing::WithParamInterface<CellLook> {};

// Within one pixel of the cell's centre, judged by the ink's bounding box.
void ExpectCentred(const QRect& ink) {
  ASSERT_FALSE(ink.isEmpty()) << "no ink";
  EXPECT_LE(std::abs(ink.left() - (19 - ink.right())), 2) << "left " << ink.left();
  EXPECT_LE(std::abs(ink.top() - (19 - ink.bottom())), 2) << "top " << ink.top();
}

// The first board of a run, lost at the mine (5, 0): every cell shows what
// it holds.
TEST_P(LostBoardTest, CellShowsWhatItHolds) {
  const CellLook& c = GetParam();
  StartGame("10", "25");
  LoseAt(5, 0);
  const QImage screen = ScreenOf(*form);
  if (c.mark != Mark::AllRed) {
    EXPECT_EQ(BackgroundOf(screen, c.col, c.row), c.lightGrey ? LightGrey : WindowColour());
  }
  const Ink red = InkOf(screen, c.col, c.row, Red);
  const Ink blue = InkOf(screen, c.col, c.row, Blue);
  switch (c.mark) {
    case Mark::None:
      EXPECT_EQ(red.pixels + blue.pixels, 0);
      break;
    case Mark::Red:
      EXPECT_GT(red.pixels, 4);
      EXPECT_LT(red.pixels, 200);
      EXPECT_EQ(blue.pixels, 0);
      ExpectCentred(red.box);
      break;
    case Mark::Blue:
      EXPECT_GT(blue.pixels, 4);
      EXPECT_EQ(red.pixels, 0);
      ExpectCentred(blue.box);
      break;
    case Mark::AllRed:
      EXPECT_TRUE(Plain(screen, c.col, c.row, Red));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, LostBoardTest,
                         testing::Values(CellLook{"empty_even", 0, 0, true, Mark::None},
                                         CellLook{"empty_odd", 1, 0, false, Mark::None},
                                         CellLook{"lost_mine", 5, 0, false, Mark::AllRed},
                                         CellLook{"mine_even", 7, 1, true, Mark::Red},
                                         CellLook{"mine_odd", 8, 1, false, Mark::Red},
                                         CellLook{"count_even", 4, 0, true, Mark::Blue},
                                         CellLook{"count_odd", 7, 0, false, Mark::Blue},
                                         CellLook{"count_of_four", 6, 1, false, Mark::Blue}),
                         [](const testing::TestParamInfo<CellLook>& info) {
                           return info.param.name;
                         });

// A mine's "B" is inked as heavily as a bold one and more than a regular
// one, both painted over the cell's own background at its place through
// the same back end.
TEST_F(Form1Test, AMinesLetterIsBold) {
  StartGame("10", "25");
  LoseAt(5, 0);
  const QImage screen = ScreenOf(*form);
  // The first board's second row reads "....224BBB".
  for (const int col : {7, 8}) {
    SCOPED_TRACE(col);
    const int row = 1;
    const auto inkIn = [&](bool bold) {
      QImage image = screen.copy();
      QPainter painter(&image);
      const TRect cell{CellX(col), CellY(row), CellX(col) + CellSize, CellY(row) + CellSize};
      painter.fillRect(ToQRect(cell), BackgroundOf(screen, col, row));
      QtPaintBackend backend(painter);
      TFont font = form->Font();
      font.SetColor(clRed);
      font.SetBold(bold);
      const int x = cell.Left + (CellSize - backend.TextWidth(font, "B")) / 2;
      const int y = cell.Top + (CellSize - backend.TextHeight(font)) / 2;
      backend.DrawText(x, y, "B", font, cell);
      painter.end();
      return PixelsOf(image, col, row, Red);
    };
    const int regular = inkIn(false);
    const int bold = inkIn(true);
    ASSERT_GT(bold, regular) << "the two weights ink alike";
    const int painted = PixelsOf(screen, col, row, Red);
    EXPECT_LT(std::abs(painted - bold), std::abs(painted - regular))
        << "painted " << painted << ", bold " << bold << ", regular " << regular;
  }
}

TEST_F(Form1Test, GridLinesAreSilverBetweenTheCells) {
  StartGame("10", "25");
  LoseAt(5, 0);
  const QImage screen = ScreenOf(*form);
  // The line follows the cell's last pixel.
  EXPECT_EQ(PixelAt(screen, CellX(3) + CellSize, CellY(3) + 7), Silver);
  EXPECT_EQ(PixelAt(screen, CellX(3) + 7, CellY(3) + CellSize), Silver);
  EXPECT_EQ(PixelAt(screen, CellX(9) + CellSize, CellY(9) + CellSize), Silver);
}

// The grid's current cell shows the selection colour once the grid has lost
// the focus to a cell button, unless the checkerboard paints over it.
struct CurrentCell {
  const char* name;
  int col;
  int row;
  bool lightGrey;
};

class CurrentCellTest : public Form1Test, public testing::WithParamInterface<CurrentCell> {};

TEST_P(CurrentCellTest, ShowsTheSelectionColourBehindItsContent) {
  const CurrentCell& c = GetParam();
  StartGame("10", "25");
  ClickCell(c.col, c.row);  // uncovers the cell
  ClickCell(c.col, c.row);  // makes it the grid's current cell
  EXPECT_EQ(form->ActiveControl(), form->DrawGrid1);
  ClickCell(0, 1);  // a cell button takes the focus and uncovers an empty cell
  EXPECT_EQ(BackgroundOf(ScreenOf(*form), c.col, c.row),
            c.lightGrey ? LightGrey : SelectionColour());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CurrentCellTest,
    testing::Values(CurrentCell{.name = "odd", .col = 1, .row = 0, .lightGrey = false},
                    CurrentCell{.name = "even", .col = 2, .row = 0, .lightGrey = true}),
    [](const testing::TestParamInfo<CurrentCell>& info) { return info.param.name; });

// What the screen shows after each step equals a fresh paint of the whole
// window: no step leaves anything unpainted or stale.
TEST_F(Form1Test, EachStepLeavesTheScreenAsAWholeRepaintWouldShowIt) {
  const auto expectFresh = [this](const char* step) {
    const QImage screen = ScreenOf(*form);
    const QImage fresh = GrabForm(*form).convertToFormat(screen.format());
    ASSERT_EQ(screen.size(), fresh.size()) << step;
    if (screen == fresh) {
      return;
    }
    int stale = 0;
    QPoint first;
    for (int y = 0; y < fresh.height(); ++y) {
      for (int x = 0; x < fresh.width(); ++x) {
        if (screen.pixel(x, y) != fresh.pixel(x, y) && stale++ == 0) {
          first = QPoint(x, y);
        }
      }
    }
    EXPECT_EQ(stale, 0) << step << ": first stale pixel at (" << first.x() << ", " << first.y()
                        << ")";
  };
  expectFresh("start-up");
  StartGame("10", "25");
  expectFresh("a game");
  ClickCell(0, 0);
  ClickCell(0, 0);
  expectFresh("an empty cell uncovered and made the current cell");
  ClickCell(4, 0);
  expectFresh("a count uncovered");
  LoseAt(5, 0);
  expectFresh("a loss");
  StartGame("12", "30");
  expectFresh("a larger game");
  // The cells nearest the bottom-right corner, on a board this test
  // doesn't know by heart.
  const auto nearestCorner = [](bool mine) {
    for (int row = BoardRows - 1; row >= 0; --row) {
      for (int col = BoardCols - 1; col >= 0; --col) {
        if ((Board[col][row] == MineMark) == mine) {
          return QPoint(col, row);
        }
      }
    }
    return QPoint(-1, -1);
  };
  const QPoint safe = nearestCorner(false);
  ClickCell(safe.x(), safe.y());
  expectFresh("a cell uncovered at the far edge");
  const QPoint mine = nearestCorner(true);
  LoseAt(mine.x(), mine.y());
  expectFresh("a second loss");
  StartGame("7", "25");
  expectFresh("a smaller game");
}

}  // namespace
