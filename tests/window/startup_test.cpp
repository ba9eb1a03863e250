/*
 * Checks the window before any game and in its first steps: geometry and focus on opening, the
 * stored texts, the empty checkerboard, the mirrored size field and the board of the first start.
 * Most expected values come straight from the stored layout, but the places of Panel2 and the grid
 * are computed by the form's resize and show handlers.
 */
#include <string>
#include <vector>

#include "tests/window/form1_fixture.h"

namespace {

TEST_F(Form1Test, OpensWithTheStoredEmptyBoardCentred) {
  EXPECT_EQ(form->ClientWidth(), 791);
  EXPECT_EQ(form->ClientHeight(), 675);
  EXPECT_EQ(form->Panel1->ClientWidth(), 787);
  EXPECT_EQ(form->Panel1->ClientHeight(), 49);
  EXPECT_EQ(form->Panel3->BoundsRect(), (TRect{0, 53, 791, 675}));
  // Panel1Resize centres by the outer width: (791 - 413) / 2 = 189. The client width of 787 would
  // give 187.
  EXPECT_EQ(form->Panel2->Left(), 189);
  EXPECT_EQ(form->Panel2->Top(), 4);
  EXPECT_TRUE(form->DrawGrid1->Visible());
  // The layout stores a hidden grid of 429 x 213 at (100, 60). Showing the form resizes it to 210
  // x 210, centres it and makes it visible.
  EXPECT_EQ(form->DrawGrid1->BoundsRect(), (TRect{290, 206, 500, 416}));
  EXPECT_EQ(form->ComponentCount(), 10) << "no cell buttons before the first game";
  EXPECT_TRUE(form->Button1->Enabled());
  EXPECT_EQ(form->ActiveControl(), form->Button1);
  EXPECT_FALSE(form->Edit2->CanFocus());
}

TEST_F(Form1Test, EmptyBoardShowsItsCheckerboard) {
  const QImage screen = ScreenOf(*form);
  EXPECT_TRUE(Plain(screen, 0, 0, LightGrey));
  EXPECT_TRUE(Plain(screen, 1, 1, LightGrey));
  EXPECT_TRUE(Plain(screen, 1, 0, WindowColour()));
  EXPECT_TRUE(Plain(screen, 0, 1, WindowColour()));
  EXPECT_TRUE(Plain(screen, 9, 9, LightGrey)) << "no lost cell before the first game";
  // The cell's own pixels are 0 to 19, so offset 20 falls on the grid line.
  EXPECT_EQ(PixelAt(screen, CellX(0) + 20, CellY(0) + 5), Silver);
}

// What the stored layout shows before the player types anything.
struct StoredText {
  const char* control;
  const char* text;
};

class StoredTextTest : public Form1Test, public testing::WithParamInterface<StoredText> {};

TEST_P(StoredTextTest, IsShownAtStart) {
  const StoredText& c = GetParam();
  // The form is not one of its own components, so its name is compared before the lookup.
  TComponent* component = c.control == form->Name() ? form : form->FindComponent(c.control);
  ASSERT_NE(component, nullptr);
  if (auto* edit = dynamic_cast<TEdit*>(component)) {
    EXPECT_EQ(edit->Text(), c.text);
  } else {
    // The cast to a reference throws when the component is no control, which fails the test.
    EXPECT_EQ(dynamic_cast<TControl&>(*component).Caption(), c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, StoredTextTest,
                         testing::Values(StoredText{"Form1", "Дивлан"}, StoredText{"Edit1", "10"},
                                         StoredText{"Label1", "X"}, StoredText{"Edit2", "10"},
                                         StoredText{"Label2", "="}, StoredText{"Edit3", "25"},
                                         StoredText{"Button1", "Старт!"}),
                         [](const testing::TestParamInfo<StoredText>& info) {
                           return std::string(info.param.control);
                         });

TEST_F(Form1Test, TheFirstStartWithoutTypingGivesTheKnownFirstBoard) {
  PressStart();
  std::vector<std::string> rows;
  for (int row = 0; row < BoardRows; ++row) {
    std::string line;
    for (int col = 0; col < BoardCols; ++col) {
      const std::uint8_t v = Board[col][row];
      // The mine mark is tested first, as it is a value of the same byte; adding to '0' gives one
      // digit for counts up to 9.
      line += v == MineMark ? 'B' : v == 0 ? '.' : static_cast<char>('0' + v);
    }
    rows.push_back(line);
  }
  // Each string is a row and each character a column: the "B" at index 5 of the first string is
  // the mine at (5, 0) that other tests click to lose.
  EXPECT_EQ(rows, (std::vector<std::string>{"....1B2232", "....224BBB", "11..1B3B42", "B112333221",
                                            "111BB3B22B", "1123B422B3", "1B113B212B", "12212B2.11",
                                            "13B3343211", "1BB3BBB2B1"}));
}

TEST_F(Form1Test, FirstSizeFieldIsMirroredAsItIsTyped) {
  // Focus arriving by Tab selects the text, so the typed 7 replaces the stored 10 rather than
  // joining it.
  form->FocusControl(form->Edit1, TFocusReason::Tab);
  TypeText(*form, "7");
  EXPECT_EQ(form->Edit1->Text(), "7");
  EXPECT_EQ(form->Edit2->Text(), "7");
  TypeKey(*form, Qt::Key_3);
  EXPECT_EQ(form->Edit2->Text(), "73");
  TypeKey(*form, Qt::Key_Backspace);
  TypeKey(*form, Qt::Key_Backspace);
  EXPECT_EQ(form->Edit2->Text(), "");
}

}  // namespace
