// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <optional>

#include "platform/qt/accessibility_bridge.h"
#include "platform/qt/qt_form_host.h"
#include "tests/support/accessible_event_recorder.h"
#include "tests/window/form1_fixture.h"

namespace {

// What a screen reader is told while a game is played: the events the
// window sends, read as they leave the program. The first board's top row
// reads "....1B2232".
class AccessibilityEventsTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    // Qt sends nothing until the bus has answered.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        << "no accessibility bus listens";
    ASSERT_TRUE(QTest::qWaitForWindowActive(HostWidget(*form)));
    recorder.emplace();
  }
  void TearDown() override {
    recorder.reset();
    Form1Test::TearDown();
  }

  AccessibilityBridge& Bridge() const { return HostWidget(*form)->Accessibility(); }
  QAccessibleInterface* Window() const { return Bridge().InterfaceFor(*form); }
  QAccessibleInterface* Table() const { return Bridge().InterfaceFor(*form->DrawGrid1); }
  QAccessibleInterface* Cell(int col, int row) const {
    return Table()->tableInterface()->cellAt(row, col);
  }
  // Runs what is pending, the bridge's news among it, and forgets what was
  // told so far.
  void Settle() {
    ProcessEvents();
    recorder->Clear();
  }
  // Waits until a message box has Qt's focus, then runs what is pending.
  static void UntilTheBoxHasTheFocus() {
    EXPECT_TRUE(QTest::qWaitFor([] {
      const QWidget* focus = QApplication::focusWidget();
      return focus != nullptr && focus->window() == QApplication::activeModalWidget();
    }));
    ProcessEvents();
  }
  int Told(QAccessible::Event type, const QAccessibleInterface* iface) const {
    return recorder->Count(type, iface);
  }

  std::optional<AccessibleEventRecorder> recorder;
};

TEST_F(AccessibilityEventsTest, TheWindowIsToldFocusedOnlyWhileNoBoxHasTheFocus) {
  StartGame("10", "25");
  // A focused cell button uncovered leaves no control focused: the window
  // has the focus itself.
  PressCellKey(0, 0);
  Settle();
  PressCellKey(1, 0);
  ProcessEvents();
  EXPECT_GE(Told(QAccessible::Focus, Window()), 1) << recorder->Describe();
  EXPECT_TRUE(Window()->state().focused);

  // The mine's button uncovered the same way, the box that says so has it.
  ASSERT_TRUE(form->FocusControl(form->CellButtons[5][0], TFocusReason::Other));
  Settle();
  PressOkOnNextMessageBox([&] { TypeKey(*form, Qt::Key_Space); },
                          [&] {
                            UntilTheBoxHasTheFocus();
                            EXPECT_EQ(Told(QAccessible::Focus, Window()), 0)
                                << recorder->Describe();
                            EXPECT_FALSE(Window()->state().focused);
                            EXPECT_FALSE(Window()->state().active);
                          });
}

// Pressed by a screen reader while another window is active, the focused
// cell button goes, and the window, which has not the focus, is not told
// as having it.
TEST_F(AccessibilityEventsTest, TheWindowIsNotToldFocusedWhileAnotherIsActive) {
  StartGame("10", "25");
  ASSERT_TRUE(form->FocusControl(form->CellButtons[0][0], TFocusReason::Other));
  QWidget other;
  other.resize(100, 100);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  ASSERT_FALSE(HostWidget(*form)->hasFocus());
  Settle();
  Cell(0, 0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(QTest::qWaitFor([this] { return !form->CellButtons[0][0]->Visible(); }));
  ProcessEvents();
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_EQ(Told(QAccessible::Focus, Window()), 0) << recorder->Describe();
  EXPECT_FALSE(Window()->state().focused);
}

// An uncovered cell's button is told hidden, and reads so, with the box up
// and without.
TEST_F(AccessibilityEventsTest, AnUncoveredCellsButtonIsToldHidden) {
  StartGame("10", "25");
  const struct {
    const char* what;
    int col;
    int row;
    bool lost;
  } cases[] = {{"a count", 4, 0, false}, {"the mine", 5, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QAccessibleInterface* button = Cell(c.col, c.row);
    ASSERT_EQ(button->role(), QAccessible::PushButton);
    ASSERT_FALSE(button->state().invisible);
    Settle();
    const auto expectHidden = [&] {
      ProcessEvents();
      EXPECT_EQ(Told(QAccessible::ObjectHide, button), 1) << recorder->Describe();
      EXPECT_EQ(Told(QAccessible::ObjectShow, button), 0) << recorder->Describe();
      EXPECT_TRUE(button->state().invisible);
    };
    if (c.lost) {
      LoseAt(c.col, c.row, [&] {
        UntilTheBoxHasTheFocus();
        expectHidden();
      });
    } else {
      ClickCell(c.col, c.row);
      expectHidden();
    }
  }
}

// A cell uncovered is told as that cell; the whole board uncovered or
// covered at once, as one reset of the table.
TEST_F(AccessibilityEventsTest, ABurstOfCellChangesIsToldAsOneResetOfTheTable) {
  StartGame("10", "25");
  ASSERT_NE(Table(), nullptr);
  const struct {
    const char* what;
    std::function<void()> step;
    int resets;
  } cases[] = {
      {"a cell uncovered", [this] { ClickCell(4, 0); }, 0},
      {"a loss", [this] { LoseAt(5, 0); }, 1},
      {"a new game", [this] { StartGame("10", "25"); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Settle();
    c.step();
    ProcessEvents();
    int resets = 0;
    for (const auto& event : recorder->Events()) {
      if (event.type == QAccessible::TableModelChanged && event.iface == Table()) {
        EXPECT_EQ(event.modelChange, QAccessibleTableModelChangeEvent::ModelReset);
        ++resets;
      }
    }
    EXPECT_EQ(resets, c.resets) << recorder->Describe();
  }
}

// Each control that takes the focus is told once as focused: a field by Qt
// alone, the others by the bridge.
TEST_F(AccessibilityEventsTest, EachFocusIsToldOnce) {
  StartGame("10", "25");
  const struct {
    const char* what;
    std::function<void()> step;
    TControl* focused;
  } cases[] = {
      {"the column field", [this] { form->Edit1->SetFocus(); }, form->Edit1},
      {"the board", [this] { form->DrawGrid1->SetFocus(); }, form->DrawGrid1},
      {"a cell button", [this] { form->CellButtons[2][3]->SetFocus(); }, form->CellButtons[2][3]},
      {"the mine field by Tab",
       [this] {
         form->Edit1->SetFocus();
         TypeKey(*form, Qt::Key_Tab);
       },
       form->Edit3},
      {"the column field after a loss", [this] { LoseAt(5, 0); }, form->Edit1},
      {"Start", [this] { form->Button1->SetFocus(); }, form->Button1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Settle();
    c.step();
    // A box closed, the window has the focus again once it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(HostWidget(*form)));
    ProcessEvents();
    ASSERT_EQ(form->ActiveControl(), c.focused);
    EXPECT_EQ(Told(QAccessible::Focus, Bridge().InterfaceFor(*c.focused)), 1)
        << recorder->Describe();
  }
}

}  // namespace
