// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "tests/window/form1_fixture.h"

namespace {

// Starts games through the form's fields and compares the board variables, the grid and the cell
// buttons with positions worked out here from the pitch and the board area. Accepted starts are
// checked for size, centring, names and tab order. Refused starts follow a lost game, so the tests
// can show that the handler reads its fields before it touches the old board, the random state or
// the buttons. The last tests start a second game after a loss and look for traces of the first.
struct BoardPlacement {
  const char* size;
  // What `size` must convert to, kept apart from the text because "$0A" is hexadecimal for 10.
  int cells;
};

// The grid of `cells` × `cells` centred in the board area, which is 791 × 622
// in the stored layout, halves truncated toward zero.
TRect CentredGrid(int cells) {
  // With a pitch of 21, 102 cells make a side of 2142, so left is -1351 / 2 = -675 and top is
  // -1520 / 2 = -760. Rounding down instead would give -676, one pixel away from where FormResize
  // puts the grid.
  const int side = cells * CellPitch;
  const int left = (791 - side) / 2;
  const int top = (622 - side) / 2;
  return {left, top, left + side, top + side};
}

class NewGameTest : public Form1Test, public testing::WithParamInterface<BoardPlacement> {};

TEST_P(NewGameTest, CoversASquareBoardCentredInTheBoardArea) {
  const BoardPlacement& c = GetParam();
  StartGame(c.size, "25");
  EXPECT_EQ(BoardCols, c.cells);
  EXPECT_EQ(BoardRows, c.cells);
  // The number asked for, not a count of marks on the board: the one-cell case also expects 25.
  EXPECT_EQ(MineCount, 25);
  EXPECT_EQ(form->DrawGrid1->ColCount(), c.cells);
  EXPECT_EQ(form->DrawGrid1->RowCount(), c.cells);
  const TRect grid = CentredGrid(c.cells);
  EXPECT_EQ(form->DrawGrid1->BoundsRect(), grid);
  // The form owns ten stored components, and each cell adds one button.
  EXPECT_EQ(form->ComponentCount(), 10 + c.cells * c.cells);
  const int last = c.cells - 1;
  TButton* first = form->CellButtons[0][0];
  TButton* bottomRight = form->CellButtons[last][last];
  EXPECT_EQ(first->Parent(), form->Panel3);
  EXPECT_EQ(first->BoundsRect(),
            (TRect{grid.Left, grid.Top, grid.Left + CellSize, grid.Top + CellSize}));
  // One pitch back from the edge, not one cell size: the last cell's grid line lies between its
  // button and the grid's right side.
  const int lastLeft = grid.Right - CellPitch;
  const int lastTop = grid.Bottom - CellPitch;
  EXPECT_EQ(bottomRight->BoundsRect(),
            (TRect{lastLeft, lastTop, lastLeft + CellSize, lastTop + CellSize}));
  EXPECT_EQ(first->Name(), "_0x0");
  EXPECT_EQ(bottomRight->Name(), "_" + std::to_string(last) + "x" + std::to_string(last));
  EXPECT_EQ(first->Caption(), "");
  EXPECT_FALSE(form->Button1->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Sizes, NewGameTest,
                         testing::Values(BoardPlacement{"7", 7}, BoardPlacement{"40", 40},
                                         BoardPlacement{"$0A", 10}, BoardPlacement{"1", 1},
                                         BoardPlacement{"102", 102}),
                         [](const testing::TestParamInfo<BoardPlacement>& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so "$0A" itself would not do.
                           return "cells_" + std::to_string(info.param.cells);
                         });

TEST_F(Form1Test, CellButtonsAreNamedAfterTheirCellsAndTabbedInRows) {
  StartGame("10", "25");
  EXPECT_EQ(form->FindComponent("_3x7"), form->CellButtons[3][7]);
  EXPECT_EQ(form->FindComponent("_9x0"), form->CellButtons[9][0]);
  const TRect grid = CentredGrid(10);
  // For ten cells the grid starts at (290, 206), so column 3 and row 7 give 290 + 63 = 353 and 206
  // + 147 = 353, measured in Panel3.
  const int left = grid.Left + 3 * CellPitch;
  const int top = grid.Top + 7 * CellPitch;
  EXPECT_EQ(form->CellButtons[3][7]->BoundsRect(),
            (TRect{left, top, left + CellSize, top + CellSize}));

  // Start is disabled and the second size field can't take the focus.
  std::vector<TWinControl*> expected = {form->Edit1, form->Edit3, form->DrawGrid1};
  // The array is indexed column first, but Tab must run along a row before it goes down, so the
  // row loop is the outer one.
  for (int row = 0; row < 10; ++row) {
    for (int col = 0; col < 10; ++col) {
      expected.push_back(form->CellButtons[col][row]);
    }
  }
  EXPECT_EQ(form->TabList(), expected);
}

TEST_F(Form1Test, StartCannotBePressedWhileAGameRuns) {
  StartGame("10", "25");
  // A restart would release 100 buttons and create 100 again, leaving the count at 110. The
  // unchanged random state is what shows that no new board was drawn.
  const std::uint32_t state = RandomState;
  PressStart();
  form->FocusControl(form->Button1, TFocusReason::Other);
  TypeKey(*form, Qt::Key_Space);
  EXPECT_EQ(form->ComponentCount(), 110);
  EXPECT_EQ(RandomState, state);
  EXPECT_FALSE(form->Button1->Enabled());
}

// Refused fields: the message the error box shows, and nothing changed.
struct Refusal {
  // Becomes the test's name, so it must be unique and hold only letters, digits and underscores.
  const char* name;
  const char* size;
  const char* mines;
  std::string message;
};

class RefusalTest : public Form1Test, public testing::WithParamInterface<Refusal> {};

// Button1Click does all its conversions and range checks before ReleaseCellButtons. Moving a check
// below that call would lose the old board on a refusal, which the checks here would catch.
TEST_P(RefusalTest, ShowsTheErrorAndLeavesTheLostGameOnShow) {
  const Refusal& c = GetParam();
  StartGame("10", "25");
  LoseAt(5, 0);
  const std::uint32_t state = RandomState;
  const QImage before = ScreenOf(*form);

  form->Edit1->SetText(c.size);
  form->Edit3->SetText(c.mines);
  const SeenMessageBox box = PressOkOnNextMessageBox([&] { PressStart(); });

  EXPECT_EQ(box.text, c.message);
  EXPECT_EQ(box.caption, Application->Title());
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttonCount, 1);
  EXPECT_TRUE(form->Button1->Enabled());
  EXPECT_EQ(LostCol, 5);
  EXPECT_EQ(LostRow, 0);
  EXPECT_EQ(BoardCols, 10);
  EXPECT_EQ(MineCount, 25);
  EXPECT_EQ(RandomState, state);
  EXPECT_EQ(form->DrawGrid1->ColCount(), 10);
  EXPECT_EQ(form->ComponentCount(), 110);
  // Only the board is compared, since the fields above it now show the refused text.
  const QRect board(CellX(0), CellY(0), 10 * CellPitch, 10 * CellPitch);
  EXPECT_EQ(ScreenOf(*form).copy(board), before.copy(board));
}

// The form keeps its own copies of these two messages out of reach in Unit1.cpp, so a change of
// wording or of the upper limit must be made in both places.
const std::string SizeRange = "Размер поля должен быть от 1 до 102.";
const std::string MineRange = "Число мин должно быть не меньше 1.";

INSTANTIATE_TEST_SUITE_P(
    Fields, RefusalTest,
    testing::Values(
        Refusal{"letters", "abc", "25", "'abc' is not a valid integer value."},
        Refusal{"empty", "", "25", "'' is not a valid integer value."},
        Refusal{"blanks", " 5 ", "25", "' 5 ' is not a valid integer value."},
        Refusal{"zero", "0", "25", SizeRange}, Refusal{"above_capacity", "103", "25", SizeRange},
        Refusal{"negative", "-1", "25", SizeRange}, Refusal{"no_mines", "10", "0", MineRange},
        Refusal{"mines_before_size", "103", "x", "'x' is not a valid integer value."},
        Refusal{"tab_before_size", "\t5", "25", "'\t5' is not a valid integer value."},
        Refusal{"newline_before_mines", "10", "\n25", "'\n25' is not a valid integer value."}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// (5, 0) is the first board's mine and an empty cell of the second.
TEST_F(Form1Test, ANewGameForgetsTheLostCell) {
  StartGame("10", "25");
  LoseAt(5, 0);
  StartGame("10", "25");
  // Column plus row is odd here, so the plain cell has the window colour rather than light grey. A
  // remembered loss would show as red pixels.
  ClickCell(5, 0);
  const QImage screen = ScreenOf(*form);
  EXPECT_TRUE(Plain(screen, 5, 0, WindowColour()));
  EXPECT_EQ(PixelsOf(screen, 5, 0, Red), 0);
  EXPECT_FALSE(form->Button1->Enabled()) << "the new game goes on";
}

TEST_F(Form1Test, ALostGamesButtonsAreReleasedByTheNextStart) {
  StartGame("10", "25");
  LoseAt(5, 0);
  const std::string throwAway = form->CellButtons[0][0]->Name();
  ASSERT_NE(form->FindComponent(throwAway), nullptr);
  StartGame("5", "3");
  EXPECT_EQ(form->ComponentCount(), 10 + 25);
  EXPECT_EQ(form->FindComponent(throwAway), nullptr);
  // Panel3 holds the grid and the new buttons. This counts children of the panel, while the count
  // above covers what the form owns.
  EXPECT_EQ(form->Panel3->ControlCount(), 1 + 25);
}

}  // namespace
