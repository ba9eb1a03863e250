// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "model/board_generation.h"
#include "tests/window/form1_fixture.h"

namespace {

std::vector<std::string> Names(TForm1& form) {
  std::vector<std::string> names;
  for (int row = 0; row < BoardRows; ++row) {
    for (int col = 0; col < BoardCols; ++col) {
      names.push_back(form.CellButtons[col][row]->Name());
    }
  }
  return names;
}

int VisibleButtons(TForm1& form) {
  int visible = 0;
  for (int row = 0; row < BoardRows; ++row) {
    for (int col = 0; col < BoardCols; ++col) {
      visible += form.CellButtons[col][row]->Visible();
    }
  }
  return visible;
}

TEST_F(Form1Test, AnEmptyCellIsUncoveredAlone) {
  StartGame("10", "25");
  ClickCell(0, 0);
  EXPECT_FALSE(form->CellButtons[0][0]->Visible());
  EXPECT_TRUE(form->CellButtons[1][0]->Visible());
  EXPECT_TRUE(form->CellButtons[0][1]->Visible());
  EXPECT_TRUE(form->CellButtons[1][1]->Visible());
  EXPECT_EQ(VisibleButtons(*form), 99);
  const QImage screen = ScreenOf(*form);
  EXPECT_TRUE(Plain(screen, 0, 0, LightGrey));
  // Its neighbours look like covered cells far away; the button's corners
  // show the checkerboard beneath.
  const auto look = [&screen, this](int col, int row) {
    return screen.copy(CellX(col), CellY(row), CellSize, CellSize);
  };
  EXPECT_FALSE(Plain(screen, 9, 9, LightGrey));
  EXPECT_EQ(look(1, 0), look(8, 9));
  EXPECT_EQ(look(0, 1), look(8, 9));
  EXPECT_EQ(look(1, 1), look(9, 9));
}

TEST_F(Form1Test, ACountIsShownAndTheGameGoesOn) {
  StartGame("10", "25");
  ClickCell(4, 0);
  EXPECT_GT(PixelsOf(ScreenOf(*form), 4, 0, Blue), 4);
  EXPECT_FALSE(form->Button1->Enabled());
  EXPECT_EQ(LostCol, -1);
  EXPECT_EQ(VisibleButtons(*form), 99);
}

TEST_F(Form1Test, AMineEndsTheGame) {
  StartGame("10", "25");
  int redBehindTheBox = 0;
  const SeenMessageBox box =
      LoseAt(5, 0, [&] { redBehindTheBox = PixelsOf(ScreenOf(*form), 5, 0, Red); });

  EXPECT_EQ(box.caption, Application->Title());
  EXPECT_EQ(box.text, "Вы проиграли!");
  EXPECT_FALSE(box.hasIcon);
  EXPECT_EQ(box.buttonCount, 1);
  EXPECT_GT(redBehindTheBox, 4) << "the uncovered B is painted while the box is up";
  EXPECT_LT(redBehindTheBox, 200) << "the cell turns red only after the box";

  EXPECT_EQ(LostCol, 5);
  EXPECT_EQ(LostRow, 0);
  EXPECT_EQ(VisibleButtons(*form), 0);
  EXPECT_TRUE(form->Button1->Enabled());
  EXPECT_EQ(form->ActiveControl(), form->Edit1);
  EXPECT_EQ(form->Edit1->SelStart(), 0);
  EXPECT_EQ(form->Edit1->SelLength(), 2);
  EXPECT_TRUE(Plain(ScreenOf(*form), 5, 0, Red));
}

// The lost cell is uncovered before it is recorded: only the reveal's own
// repaint turns it red, with no other cell around whose repaint could.
TEST_F(Form1Test, TheOnlyCellOfAOneCellBoardTurnsRedWhenLost) {
  StartGame("1", "1");
  LoseAt(0, 0);
  EXPECT_TRUE(Plain(ScreenOf(*form), 0, 0, Red));
}

// Cells whose column or row has two digits on a 12 x 12 board. Each is a
// mine where the cell its name gives when read one digit short is not, or
// the other way round: (10, 5) and (1, 5), (2, 10) and (2, 1), (11, 4) and
// (1, 4), (10, 11) and (10, 1).
struct FarCell {
  const char* name;
  int col;
  int row;
  bool mine;
};

class FarCellTest : public Form1Test, public testing::WithParamInterface<FarCell> {};

TEST_P(FarCellTest, IsJudgedByItsOwnColumnAndRow) {
  const FarCell& c = GetParam();
  StartGame("12", "30");
  ASSERT_EQ(Board[c.col][c.row] == MineMark, c.mine) << "not the known board";
  if (c.mine) {
    const SeenMessageBox box = LoseAt(c.col, c.row);
    EXPECT_EQ(box.text, "Вы проиграли!");
    EXPECT_EQ(LostCol, c.col);
    EXPECT_EQ(LostRow, c.row);
    EXPECT_TRUE(Plain(ScreenOf(*form), c.col, c.row, Red));
    EXPECT_TRUE(form->Button1->Enabled());
  } else {
    ClickCell(c.col, c.row);
    const QImage screen = ScreenOf(*form);
    EXPECT_GT(PixelsOf(screen, c.col, c.row, Blue), 4) << "its count is uncovered";
    EXPECT_EQ(PixelsOf(screen, c.col, c.row, Red), 0);
    EXPECT_FALSE(form->Button1->Enabled());
    EXPECT_EQ(VisibleButtons(*form), 143);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, FarCellTest,
    testing::Values(FarCell{.name = "mine_in_column_10", .col = 10, .row = 5, .mine = true},
                    FarCell{.name = "mine_in_row_10", .col = 2, .row = 10, .mine = true},
                    FarCell{.name = "count_in_column_11", .col = 11, .row = 4, .mine = false},
                    FarCell{.name = "count_in_row_11", .col = 10, .row = 11, .mine = false}),
    [](const testing::TestParamInfo<FarCell>& info) { return info.param.name; });

// Most of a 102 x 102 board lies off the window, so its mine (101, 101) is
// pressed by keyboard; the lost cell is the one its three-digit name gives.
TEST_F(Form1Test, AMineOfTheLargestBoardIsJudgedByItsThreeDigitName) {
  StartGame("102", "2000");
  ASSERT_EQ(Board[101][101], MineMark) << "not the known board";
  const SeenMessageBox box = PressOkOnNextMessageBox([&] { PressCellKey(101, 101); });
  EXPECT_EQ(box.text, "Вы проиграли!");
  EXPECT_EQ(LostCol, 101);
  EXPECT_EQ(LostRow, 101);
  EXPECT_TRUE(form->Button1->Enabled());
}

TEST_F(Form1Test, ALossRenamesEveryButtonWithOneDrawEach) {
  StartGame("10", "25");
  const std::uint32_t afterGeneration = RandomState;
  LoseAt(5, 0);

  RandomState = afterGeneration;
  std::vector<std::string> expected;
  for (int i = 0; i < 100; ++i) {
    expected.push_back("_" + std::to_string(RandomBelow(6000000)));
  }
  EXPECT_EQ(Names(*form), expected);
  EXPECT_EQ(RandomState, RandomStateAfter(afterGeneration, 100));
}

TEST_F(Form1Test, TheNextBoardFollowsTheDrawsOfTheLostGame) {
  StartGame("10", "25");
  LoseAt(5, 0);
  const std::uint32_t afterLoss = RandomState;
  StartGame("10", "25");
  const std::vector<std::uint8_t> second(&Board[0][0], &Board[0][0] + sizeof Board);

  RandomState = afterLoss;
  GenerateBoard();
  EXPECT_EQ(std::vector<std::uint8_t>(&Board[0][0], &Board[0][0] + sizeof Board), second);
  EXPECT_EQ(Names(*form)[0], "_0x0");
}

TEST_F(Form1Test, RepeatedThrowAwayDrawsStillGiveUniqueNames) {
  // Every cell of a 2 x 2 board is a mine. From the state before 0, the
  // first two draws below 6000000 are both 0.
  StartGame("2", "100");
  RandomState = RandomStateAfter(0, (std::uint64_t{1} << 32) - 1);
  LoseAt(1, 1);
  EXPECT_EQ(Names(*form), (std::vector<std::string>{"_0", "_0_1", "_188279", "_5166290"}));
  EXPECT_TRUE(form->Button1->Enabled());
}

}  // namespace
