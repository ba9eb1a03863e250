// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/qt_form_host.h"
#include "tests/window/form1_fixture.h"

namespace {

using Cell = std::pair<int, int>;

// What a player does: a key as Qt delivers it, or a turn of the wheel.
struct Input {
  // Key_unknown marks an input without a key: Send then ignores the modifiers and turns the wheel
  // instead.
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  QPoint wheel;  // angleDelta, when there is no key
};

// The wheel stays at (0, 0), which Send never reads when there is a key.
Input Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return {key, modifiers, {}};
}

// Held with NumLock off, the keypad's keys come as the keys they stand for.
Input Keypad(Qt::Key key) {
  return Key(key, Qt::KeypadModifier);
}

// A notch of the wheel is 120; towards the player is negative.
Input Wheel(int x, int y) {
  // The grid moves one row per notch: (0, -120) takes the current cell from row 5 to row 6, (0,
  // 240) from row 5 to row 3. A turn along x alone leaves it where it is.
  return {Qt::Key_unknown, Qt::NoModifier, {x, y}};
}

// Where the focus is before the key: Start, as the window opens; the first
// size field; the grid, by a click on the cell (5, 5) of the empty board; or
// the button over the cell (1, 0) of the first board, whose row reads
// "....1B2232".
enum class From { Start, Field, Grid, CellButton };

using Check = std::function<void(TForm1&)>;

// One row of the table: the focus is put at from, input is sent, and check then judges the window.
struct KeyCase {
  const char* name;
  From from;
  Input input;
  Check check;
};

// The lambda keeps the bare pointer, so the name has to outlive the check, as the table's string
// literals do. The null assertion comes first because the next line dereferences the active
// control.
Check FocusIs(const char* control) {
  return [control](TForm1& form) {
    ASSERT_NE(form.ActiveControl(), nullptr);
    EXPECT_EQ(form.ActiveControl()->Name(), control);
  };
}

// The cell is (column, row). The grid must also still have the focus, so a key that moved the cell
// but lost the focus fails too.
Check CurrentIs(Cell cell) {
  return [cell](TForm1& form) {
    EXPECT_EQ(Cell(form.DrawGrid1->Col(), form.DrawGrid1->Row()), cell);
    EXPECT_EQ(form.ActiveControl(), form.DrawGrid1);
  };
}

// Compares the button itself, not its name. It needs a started game, as the cell buttons are there
// only after Start; From::CellButton provides one.
Check FocusOnCell(Cell cell) {
  return [cell](TForm1& form) {
    EXPECT_EQ(form.ActiveControl(), form.CellButtons[cell.first][cell.second]);
  };
}

// 110 components are the window's own 10 and one button for each cell of the 10 x 10 board.
void Started(TForm1& form) {
  EXPECT_FALSE(form.Button1->Enabled());
  EXPECT_EQ(form.ComponentCount(), 110);
}

// Expects the focus in Edit1, so it suits only cases that begin in the field.
void NothingStarted(TForm1& form) {
  EXPECT_TRUE(form.Button1->Enabled());
  EXPECT_EQ(form.ComponentCount(), 10);
  EXPECT_EQ(form.ActiveControl(), form.Edit1);
}

// The neighbours on both sides must stay covered: the key presses the focused button alone, and
// the cell (1, 0) is empty, not a mine that would end the game.
void CellUncovered(TForm1& form) {
  EXPECT_FALSE(form.CellButtons[1][0]->Visible());
  EXPECT_TRUE(form.CellButtons[0][0]->Visible());
  EXPECT_TRUE(form.CellButtons[2][0]->Visible());
}

class KeyTable : public Form1Test, public testing::WithParamInterface<KeyCase> {
 protected:
  // An ASSERT here leaves only this helper, not the test that called it, so the caller has to look
  // for a fatal failure itself.
  void FocusFrom(From from) {
    switch (from) {
      case From::Start:
        // Nothing to move: a newly shown window has the focus on Start, and this only confirms it.
        ASSERT_EQ(form->ActiveControl(), form->Button1);
        break;
      case From::Field:
        ASSERT_TRUE(form->FocusControl(form->Edit1, TFocusReason::Tab));
        break;
      case From::Grid:
        // No game is on yet, so no cell button covers the grid and the click reaches it, making
        // (5, 5) the current cell that the expected moves count from.
        ClickAt(*form, CellX(5) + 10, CellY(5) + 10);
        ASSERT_EQ(form->ActiveControl(), form->DrawGrid1);
        break;
      case From::CellButton:
        // Start has to come first, since it creates the button that is focused next. It uses the
        // stored fields, which give the known first board.
        PressStart();
        ASSERT_TRUE(form->FocusControl(form->CellButtons[1][0], TFocusReason::Other));
        break;
    }
  }

  // A key goes through the form driver; a wheel turn is built by hand and sent to the widget that
  // hosts the form, over the cell (5, 5).
  void Send(const Input& input) {
    if (input.key != Qt::Key_unknown) {
      TypeKey(*form, input.key, input.modifiers);
      return;
    }
    QWidget* host = HostWidget(*form);
    const QPointF at(CellX(5) + 10, CellY(5) + 10);
    // The pixel delta is left empty, so only the angle delta tells how far the wheel turned.
    QWheelEvent event(at, host->mapToGlobal(at), QPoint(), input.wheel, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack.
    QApplication::sendEvent(host, &event);
  }
};

TEST_P(KeyTable, DoesWhatItPromises) {
  const KeyCase& c = GetParam();
  FocusFrom(c.from);
  // Without the starting focus the key would go to some other control, and the check would report
  // a misleading second failure.
  if (HasFatalFailure()) {
    return;
  }
  Send(c.input);
  // Lets whatever the input left in the event queue run before the window is judged.
  ProcessEvents();
  c.check(*form);
}

// The names become test names, so they must be unique and hold only letters, digits or
// underscores. The Tab order expected is Button1, Edit1, Edit3 and, at the end, DrawGrid1, then
// round to Button1; Edit2 is passed over. On a cell button Down does the same as Right, going to
// (2, 0) and not to the row below. Paging stops at the board's edge: from row 5, ten rows up ends
// at 0 and ten rows down at 9.
const KeyCase kKeys[] = {
    // Focus.
    {"Tab", From::Start, Key(Qt::Key_Tab), FocusIs("Edit1")},
    {"ShiftTab", From::Start, Key(Qt::Key_Backtab, Qt::ShiftModifier), FocusIs("DrawGrid1")},
    {"TabInAField", From::Field, Key(Qt::Key_Tab), FocusIs("Edit3")},
    {"ShiftTabInAField", From::Field, Key(Qt::Key_Backtab, Qt::ShiftModifier), FocusIs("Button1")},
    {"TabOnTheGrid", From::Grid, Key(Qt::Key_Tab), FocusIs("Button1")},
    // Tab held with Ctrl, Alt or Super switches windows or pages: no Tab key.
    {"CtrlTab", From::Start, Key(Qt::Key_Tab, Qt::ControlModifier), FocusIs("Button1")},
    {"AltTab", From::Start, Key(Qt::Key_Tab, Qt::AltModifier), FocusIs("Button1")},
    {"AltShiftTab", From::Start, Key(Qt::Key_Backtab, Qt::AltModifier | Qt::ShiftModifier),
     FocusIs("Button1")},
    {"MetaTab", From::Start, Key(Qt::Key_Tab, Qt::MetaModifier), FocusIs("Button1")},
    {"CtrlTabInAField", From::Field, Key(Qt::Key_Tab, Qt::ControlModifier), FocusIs("Edit1")},
    {"AltShiftTabInAField", From::Field, Key(Qt::Key_Backtab, Qt::AltModifier | Qt::ShiftModifier),
     FocusIs("Edit1")},
    {"MetaTabInAField", From::Field, Key(Qt::Key_Tab, Qt::MetaModifier), FocusIs("Edit1")},
    // Start.
    {"ReturnOnStart", From::Start, Key(Qt::Key_Return), Started},
    {"KeypadEnterOnStart", From::Start, Keypad(Qt::Key_Enter), Started},
    {"SpaceOnStart", From::Start, Key(Qt::Key_Space), Started},
    {"ReturnInAField", From::Field, Key(Qt::Key_Return), NothingStarted},
    {"KeypadEnterInAField", From::Field, Keypad(Qt::Key_Enter), NothingStarted},
    {"KeypadDigitInAField", From::Field, Keypad(Qt::Key_7),
     [](TForm1& f) {
       // The digit replaces the stored 10 instead of joining it, and the second size field follows
       // the first.
       EXPECT_EQ(f.Edit1->Text(), "7");
       EXPECT_EQ(f.Edit2->Text(), "7");
     }},
    // A cell button.
    {"ReturnOnACell", From::CellButton, Key(Qt::Key_Return), CellUncovered},
    {"KeypadEnterOnACell", From::CellButton, Keypad(Qt::Key_Enter), CellUncovered},
    {"SpaceOnACell", From::CellButton, Key(Qt::Key_Space), CellUncovered},
    {"RightOnACell", From::CellButton, Key(Qt::Key_Right), FocusOnCell({2, 0})},
    {"DownOnACell", From::CellButton, Key(Qt::Key_Down), FocusOnCell({2, 0})},
    {"LeftOnACell", From::CellButton, Key(Qt::Key_Left), FocusOnCell({0, 0})},
    {"UpOnACell", From::CellButton, Key(Qt::Key_Up), FocusOnCell({0, 0})},
    {"KeypadRightOnACell", From::CellButton, Keypad(Qt::Key_Right), FocusOnCell({2, 0})},
    {"KeypadLeftOnACell", From::CellButton, Keypad(Qt::Key_Left), FocusOnCell({0, 0})},
    // The grid's current cell, from (5, 5); a page is the ten rows shown.
    {"Left", From::Grid, Key(Qt::Key_Left), CurrentIs({4, 5})},
    {"Right", From::Grid, Key(Qt::Key_Right), CurrentIs({6, 5})},
    {"Up", From::Grid, Key(Qt::Key_Up), CurrentIs({5, 4})},
    {"Down", From::Grid, Key(Qt::Key_Down), CurrentIs({5, 6})},
    {"PageUp", From::Grid, Key(Qt::Key_PageUp), CurrentIs({5, 0})},
    {"PageDown", From::Grid, Key(Qt::Key_PageDown), CurrentIs({5, 9})},
    {"Home", From::Grid, Key(Qt::Key_Home), CurrentIs({0, 5})},
    {"End", From::Grid, Key(Qt::Key_End), CurrentIs({9, 5})},
    {"CtrlHome", From::Grid, Key(Qt::Key_Home, Qt::ControlModifier), CurrentIs({0, 0})},
    {"CtrlEnd", From::Grid, Key(Qt::Key_End, Qt::ControlModifier), CurrentIs({9, 9})},
    {"KeypadLeft", From::Grid, Keypad(Qt::Key_Left), CurrentIs({4, 5})},
    {"KeypadUp", From::Grid, Keypad(Qt::Key_Up), CurrentIs({5, 4})},
    {"KeypadPageUp", From::Grid, Keypad(Qt::Key_PageUp), CurrentIs({5, 0})},
    {"KeypadPageDown", From::Grid, Keypad(Qt::Key_PageDown), CurrentIs({5, 9})},
    {"KeypadHome", From::Grid, Keypad(Qt::Key_Home), CurrentIs({0, 5})},
    {"KeypadEnd", From::Grid, Keypad(Qt::Key_End), CurrentIs({9, 5})},
    {"WheelTowardsThePlayer", From::Grid, Wheel(0, -120), CurrentIs({5, 6})},
    {"WheelAway", From::Grid, Wheel(0, 240), CurrentIs({5, 3})},
    {"WheelSideways", From::Grid, Wheel(-120, 0), CurrentIs({5, 5})},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase.
// Without it a failure would print the case as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTable, testing::ValuesIn(kKeys),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                           return std::string(info.param.name);
                         });

// Start held by the space bar stays down whatever the mouse does, and clicks
// when the key comes up: the mouse's own press only adds to the hold.
enum HoldKind { SpaceDown, SpaceUp, Press, Move, Release };

// onStart places the mouse steps only; the space bar's steps ignore it. downAfter is what Button1
// must report right after the step.
struct HoldStep {
  HoldKind kind;
  bool onStart;
  bool downAfter;
};

struct Hold {
  const char* name;
  std::vector<HoldStep> steps;
};

void PrintTo(const Hold& hold, std::ostream* out) {
  *out << hold.name;
}

class SpaceHoldTest : public Form1Test, public testing::WithParamInterface<Hold> {};

// All steps run on one window, so each starts from the state the one before it left.
TEST_P(SpaceHoldTest, StartStaysDownUntilTheSpaceBarComesUp) {
  QWidget* host = HostWidget(*form);
  const QPoint start(form->Button1->FormLeft() + 30, form->Button1->FormTop() + 12);
  // Twelve rows down is below the board's ten, so this point is on no cell, and it must stay off
  // Start as well.
  const QPoint away(CellX(5), CellY(12));
  for (const HoldStep& step : GetParam().steps) {
    const QPoint at = step.onStart ? start : away;
    switch (step.kind) {
      case SpaceDown:
        // Sends the press alone, so the key counts as held until the SpaceUp step releases it.
        QTest::keyPress(host, Qt::Key_Space);
        break;
      case SpaceUp:
        QTest::keyRelease(host, Qt::Key_Space);
        break;
      case Press:
        PressAt(*form, at.x(), at.y());
        break;
      case Move:
        MoveTo(*form, at.x(), at.y());
        break;
      case Release:
        ReleaseAt(*form, at.x(), at.y());
        break;
    }
    EXPECT_EQ(form->Button1->Down(), step.downAfter) << "after step " << step.kind;
    // The count shows whether Start was clicked: 10 before, 110 once the board's 100 buttons
    // exist. As it stays 110 afterwards, SpaceUp has to be the last step of a sequence.
    EXPECT_EQ(form->ComponentCount(), step.kind == SpaceUp ? 110 : 10)
        << "a click only as the space bar comes up, after step " << step.kind;
  }
}

// In the second sequence the mouse presses Start first and is released away from it while the
// space bar is held: Start stays down with 10 components, and only SpaceUp lifts it and starts the
// game.
INSTANTIATE_TEST_SUITE_P(
    Holds, SpaceHoldTest,
    testing::Values(Hold{"TheMousePassesOverIt",
                         {{.kind = SpaceDown, .onStart = false, .downAfter = true},
                          {.kind = Move, .onStart = true, .downAfter = true},
                          {.kind = Move, .onStart = false, .downAfter = true},
                          {.kind = SpaceUp, .onStart = false, .downAfter = false}}},
                    Hold{"PressedByTheMouseTooAndReleasedOffIt",
                         {{.kind = Press, .onStart = true, .downAfter = true},
                          {.kind = SpaceDown, .onStart = true, .downAfter = true},
                          {.kind = Move, .onStart = false, .downAfter = true},
                          {.kind = Release, .onStart = false, .downAfter = true},
                          {.kind = SpaceUp, .onStart = false, .downAfter = false}}}),
    [](const testing::TestParamInfo<Hold>& info) { return std::string(info.param.name); });

}  // namespace
