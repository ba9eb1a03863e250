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
  EXPECT_EQ(PixelsOf(GrabForm(*form), 0, 0, QColor(0xF0, 0xF0, 0xF0)), 400);
}

TEST_F(Form1Test, ACountIsShownAndTheGameGoesOn) {
  StartGame("10", "25");
  ClickCell(4, 0);
  EXPECT_GT(PixelsOf(GrabForm(*form), 4, 0, Rgb(clBlue)), 4);
  EXPECT_FALSE(form->Button1->Enabled());
  EXPECT_EQ(LostCol, -1);
  EXPECT_EQ(VisibleButtons(*form), 99);
}

TEST_F(Form1Test, AMineEndsTheGame) {
  StartGame("10", "25");
  int redBehindTheBox = 0;
  const SeenMessageBox box =
      LoseAt(5, 0, [&] { redBehindTheBox = PixelsOf(GrabForm(*form), 5, 0, Rgb(clRed)); });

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
  EXPECT_EQ(PixelsOf(GrabForm(*form), 5, 0, Rgb(clRed)), 400);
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
