#include <string>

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

// The first board of a run, lost at the mine (5, 0): every cell shows what
// it holds.
TEST_P(LostBoardTest, CellShowsWhatItHolds) {
  const CellLook& c = GetParam();
  StartGame("10", "25");
  LoseAt(5, 0);
  const QImage image = GrabForm(*form);
  const QColor grey(0xF0, 0xF0, 0xF0);
  if (c.mark != Mark::AllRed) {
    EXPECT_EQ(BackgroundOf(image, c.col, c.row), c.lightGrey ? grey : Rgb(clWindow));
  }
  const int red = PixelsOf(image, c.col, c.row, Rgb(clRed));
  const int blue = PixelsOf(image, c.col, c.row, Rgb(clBlue));
  switch (c.mark) {
    case Mark::None:
      EXPECT_EQ(red + blue, 0);
      break;
    case Mark::Red:
      EXPECT_GT(red, 4);
      EXPECT_LT(red, 200);
      EXPECT_EQ(blue, 0);
      break;
    case Mark::Blue:
      EXPECT_GT(blue, 4);
      EXPECT_EQ(red, 0);
      break;
    case Mark::AllRed:
      EXPECT_EQ(red, 400);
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

TEST_F(Form1Test, GridLinesAreSilverBetweenTheCells) {
  StartGame("10", "25");
  LoseAt(5, 0);
  const QImage image = GrabForm(*form);
  const QColor silver(0xC0, 0xC0, 0xC0);
  EXPECT_EQ(PixelAt(image, CellX(3) + 20, CellY(3) + 7), silver);
  EXPECT_EQ(PixelAt(image, CellX(3) + 7, CellY(3) + 20), silver);
  EXPECT_EQ(PixelAt(image, CellX(9) + 20, CellY(9) + 20), silver);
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
  const QImage image = GrabForm(*form);
  EXPECT_EQ(BackgroundOf(image, c.col, c.row),
            c.lightGrey ? QColor(0xF0, 0xF0, 0xF0) : Rgb(clHighlight));
}

INSTANTIATE_TEST_SUITE_P(Cells, CurrentCellTest,
                         testing::Values(CurrentCell{"odd", 1, 0, false},
                                         CurrentCell{"even", 2, 0, true}),
                         [](const testing::TestParamInfo<CurrentCell>& info) {
                           return info.param.name;
                         });

}  // namespace
