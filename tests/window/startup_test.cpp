// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <string>
#include <vector>

#include "platform/qt/qt_line_edit.h"
#include "tests/window/form1_fixture.h"

namespace {

// Checks the window as the stored layout leaves it, before and just after the player's first
// action. Positions are compared in the parent and in the window, and texts, fonts and colours as
// they are shown, so an error in loading, in centring or in the Qt widgets behind the fields turns
// up separately. The last tests press Start with the stored values, which must give one known
// board, and type in the first size field to see the second follow.
TEST_F(Form1Test, OpensWithTheStoredEmptyBoardCentred) {
  EXPECT_EQ(form->ClientWidth(), 791);
  EXPECT_EQ(form->ClientHeight(), 675);
  // Panel1 is 791 × 53 on the outside; its edge takes two pixels from each side.
  EXPECT_EQ(form->Panel1->ClientWidth(), 787);
  EXPECT_EQ(form->Panel1->ClientHeight(), 49);
  EXPECT_EQ(form->Panel3->BoundsRect(), (TRect{0, 53, 791, 675}));
  // Panel1Resize centres the 413 pixel wide bar by Panel1's outer width: (791 - 413) / 2 = 189.
  EXPECT_EQ(form->Panel2->Left(), 189);
  EXPECT_EQ(form->Panel2->Top(), 4);
  EXPECT_TRUE(form->DrawGrid1->Visible());
  // A TRect holds right and bottom, not width and height: 290 + 210 = 500 and 206 + 210 = 416.
  EXPECT_EQ(form->DrawGrid1->BoundsRect(), (TRect{290, 206, 500, 416}));
  EXPECT_EQ(form->ComponentCount(), 10) << "no cell buttons before the first game";
  EXPECT_TRUE(form->Button1->Enabled());
  EXPECT_EQ(form->ActiveControl(), form->Button1);
  EXPECT_FALSE(form->Edit2->CanFocus());
}

TEST_F(Form1Test, EmptyBoardShowsItsCheckerboard) {
  const QImage screen = ScreenOf(*form);
  // Cells whose column and row add up to an even number are light grey, the others have the window
  // colour.
  EXPECT_TRUE(Plain(screen, 0, 0, LightGrey));
  EXPECT_TRUE(Plain(screen, 1, 1, LightGrey));
  EXPECT_TRUE(Plain(screen, 1, 0, WindowColour()));
  EXPECT_TRUE(Plain(screen, 0, 1, WindowColour()));
  EXPECT_TRUE(Plain(screen, 9, 9, LightGrey)) << "no lost cell before the first game";
  // A pitch is 21 pixels, so offset 20 is the grid line after the first cell, no longer the cell
  // itself.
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
  // FindComponent searches what the form owns, and the form does not own itself, so its own name
  // is handled first.
  TComponent* component = c.control == form->Name() ? form : form->FindComponent(c.control);
  ASSERT_NE(component, nullptr);
  if (auto* edit = dynamic_cast<TEdit*>(component)) {
    EXPECT_EQ(edit->Text(), c.text);
  } else {
    // The cast is to a reference, so a component that is no control throws and fails the test
    // instead of giving a null pointer.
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

// The window's font as Qt shows it: the face Qt puts in the place of the
// stored one, at the stored height.
QFont ShownFont(const TForm1& form) {
  // One field can stand for the window because the next test holds all three fields to the same
  // font.
  return LineEditWidget(*form.Edit1)->font();
}

TEST_F(Form1Test, EveryControlTakesTheWindowsFont) {
  const TFont& font = form->Font();
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  // A negative height measures the characters without the leading, in pixels, so the Qt font below
  // must have a pixel size of 11.
  EXPECT_EQ(font.Height(), -11);
  EXPECT_EQ(font.Color(), clWindowText);
  EXPECT_FALSE(font.Bold());
  // QFontInfo gives the face Qt really uses, where QFont would only repeat the requested name.
  // Asking it on both sides lets the test pass on a machine without the stored font.
  const QString face = QFontInfo(QFont("MS Sans Serif")).family();
  for (const TEdit* edit : {form->Edit1, form->Edit2, form->Edit3}) {
    SCOPED_TRACE(edit->Name());
    const QFont shown = LineEditWidget(*edit)->font();
    EXPECT_EQ(shown.pixelSize(), 11);
    EXPECT_EQ(QFontInfo(shown).family(), face);
    EXPECT_FALSE(shown.bold());
  }
}

// Where each stored control is once the window is up: in its parent, and in
// the window's client area, where it is painted and where the mouse finds
// it. Panel1's sunken edge moves its client area two pixels in; the top bar
// is centred and the grid sized and centred at the first showing. A label's
// width is its caption's in the window's font, whatever face stands in for
// the stored one; its height is one line of that font.
struct StoredPlace {
  const char* control;
  const char* parent;
  int left;
  int top;
  int width;  // 0: its caption's
  int height;
  int windowLeft;
  int windowTop;
};

class StoredPlaceTest : public Form1Test, public testing::WithParamInterface<StoredPlace> {};

TEST_P(StoredPlaceTest, IsWhereTheLayoutPutsIt) {
  const StoredPlace& c = GetParam();
  auto* control = dynamic_cast<TControl*>(form->FindComponent(c.control));
  ASSERT_NE(control, nullptr);
  ASSERT_NE(control->Parent(), nullptr);
  EXPECT_EQ(control->Parent()->Name(), c.parent);
  const std::string caption = control->Caption();
  // Only the two labels store 0. Their width depends on the face found on the machine, so it is
  // measured here rather than written down as a number.
  const int width =
      c.width != 0
          ? c.width
          : QFontMetrics(ShownFont(*form)).horizontalAdvance(QString::fromStdString(caption));
  EXPECT_EQ(control->BoundsRect(), (TRect{c.left, c.top, c.left + width, c.top + c.height}));
  // The window position adds up the parents' offsets. For Edit1 that is 8 + 189 + 2 = 199 across
  // and 12 + 4 + 2 = 18 down, the 2 being Panel1's edge.
  EXPECT_EQ(control->FormLeft(), c.windowLeft);
  EXPECT_EQ(control->FormTop(), c.windowTop);
  EXPECT_TRUE(control->Visible());
  if (auto* edit = dynamic_cast<TEdit*>(control)) {
    // A field is a real line edit, which must lie where the field is.
    const QLineEdit* line = LineEditWidget(*edit);
    ASSERT_NE(line, nullptr);
    // The line edit is placed in window coordinates, not in those of Panel2, so it is compared
    // with windowLeft and windowTop.
    EXPECT_EQ(line->geometry(), QRect(c.windowLeft, c.windowTop, width, c.height));
    EXPECT_TRUE(line->isVisible());
  }
}

// The numbers are left, top, width and height in the parent, then left and top in the window.
// Moving a panel therefore changes the last two for everything inside it.
INSTANTIATE_TEST_SUITE_P(Controls, StoredPlaceTest,
                         testing::Values(StoredPlace{"Panel1", "Form1", 0, 0, 791, 53, 0, 0},
                                         StoredPlace{"Panel2", "Panel1", 189, 4, 413, 41, 191, 6},
                                         StoredPlace{"Label1", "Panel2", 44, 16, 0, 13, 235, 22},
                                         StoredPlace{"Label2", "Panel2", 92, 16, 0, 13, 283, 22},
                                         StoredPlace{"Button1", "Panel2", 332, 8, 75, 25, 523, 14},
                                         StoredPlace{"Edit1", "Panel2", 8, 12, 33, 21, 199, 18},
                                         StoredPlace{"Edit2", "Panel2", 56, 12, 33, 21, 247, 18},
                                         StoredPlace{"Edit3", "Panel2", 104, 12, 33, 21, 295, 18},
                                         StoredPlace{"Panel3", "Form1", 0, 53, 791, 622, 0, 53},
                                         StoredPlace{"DrawGrid1", "Panel3", 290, 206, 210, 210, 290,
                                                     259}),
                         [](const testing::TestParamInfo<StoredPlace>& info) {
                           return std::string(info.param.control);
                         });

// The stored fields ask for a 10 × 10 board with 25 mines. The result depends on the starting
// random state and on the order of draws in GenerateBoard, so a change to either one alters these
// rows.
TEST_F(Form1Test, TheFirstStartWithoutTypingGivesTheKnownFirstBoard) {
  PressStart();
  std::vector<std::string> rows;
  for (int row = 0; row < BoardRows; ++row) {
    std::string line;
    for (int col = 0; col < BoardCols; ++col) {
      const std::uint8_t v = Board[col][row];
      // The mine mark is tested first because it is not a neighbour count; the counts reach 8 at
      // most, so one digit is enough.
      line += v == MineMark ? 'B' : v == 0 ? '.' : static_cast<char>('0' + v);
    }
    rows.push_back(line);
  }
  // Each string is a row, so the B in the first one at index 5 is Board[5][0], the mine at (5, 0)
  // that other tests click to lose.
  EXPECT_EQ(rows, (std::vector<std::string>{"....1B2232", "....224BBB", "11..1B3B42", "B112333221",
                                            "111BB3B22B", "1123B422B3", "1B113B212B", "12212B2.11",
                                            "13B3343211", "1BB3BBB2B1"}));
}

TEST_F(Form1Test, FirstSizeFieldIsMirroredAsItIsTyped) {
  // Focus by Tab selects the stored "10", so the typed 7 replaces it instead of being added to it.
  form->FocusControl(form->Edit1, TFocusReason::Tab);
  TypeText(*form, "7");
  EXPECT_EQ(form->Edit1->Text(), "7");
  EXPECT_EQ(form->Edit2->Text(), "7");
  TypeKey(*form, Qt::Key_3);
  EXPECT_EQ(form->Edit2->Text(), "73");
  TypeKey(*form, Qt::Key_Backspace);
  TypeKey(*form, Qt::Key_Backspace);
  // Even an empty field is copied as it stands: Edit1Change checks nothing, and the text is judged
  // only when Start is pressed.
  EXPECT_EQ(form->Edit2->Text(), "");
}

}  // namespace
