#include <QAccessible>
#include <QAccessibleActionInterface>

#include "platform/qt/accessibility_bridge.h"
#include "tests/window/form1_fixture.h"

namespace {

// The window as assistive technology finds it; until Listen() no one
// listens. What is told on the accessibility bus is read by the
// screen-reader test.
class AccessibilityTest : public Form1Test {
 protected:
  void TearDown() override {
    QAccessible::setActive(false);
    Form1Test::TearDown();
  }

  void Listen() { QAccessible::setActive(true); }

  QAccessibleInterface* Table() { return AccessibilityBridge::InterfaceFor(*form->DrawGrid1); }
  QAccessibleInterface* Cell(int col, int row) {
    return Table()->tableInterface()->cellAt(row, col);
  }
  // The first mine of the board, from the top row down.
  void FindMine(int& col, int& row) const {
    for (row = 0; row < BoardRows; ++row) {
      for (col = 0; col < BoardCols; ++col) {
        if (Board[col][row] == MineMark) {
          return;
        }
      }
    }
    FAIL() << "the board holds no mine";
  }
};

TEST_F(AccessibilityTest, NothingIsMadeWhileNoOneListens) {
  StartGame("10", "25");
  ClickCell(0, 0);
  form->CellButtons[3][3]->SetFocus();
  int col = 0;
  int row = 0;
  FindMine(col, row);
  LoseAt(col, row);
  ProcessEvents();
  for (int i = 0; i < form->ComponentCount(); ++i) {
    if (auto* control = dynamic_cast<TControl*>(form->Components(i))) {
      EXPECT_EQ(AccessibilityBridge::Existing(*control), nullptr) << control->Name();
    }
  }
}

TEST_F(AccessibilityTest, ACoveredCellIsItsButtonAndAnUncoveredOneWhatItShows) {
  Listen();
  StartGame("10", "25");
  // The first board's top row reads "....1B2232".
  ClickCell(4, 0);
  ProcessEvents();
  EXPECT_EQ(Table()->text(QAccessible::Name), QString::fromUtf8("Игровое поле"));
  QAccessibleInterface* covered = Cell(3, 0);
  EXPECT_EQ(covered->role(), QAccessible::PushButton);
  EXPECT_EQ(covered->text(QAccessible::Name), QString::fromUtf8("Столбец 4, строка 1"));
  EXPECT_EQ(covered->parent(), Table());
  EXPECT_EQ(Table()->indexOfChild(covered), 3);
  QAccessibleInterface* uncovered = Cell(4, 0);
  EXPECT_EQ(uncovered->role(), QAccessible::Cell);
  EXPECT_EQ(uncovered->text(QAccessible::Name), "1");
  EXPECT_EQ(Table()->indexOfChild(uncovered), 4);
  // The board area holds the table alone: the buttons are in it.
  QAccessibleInterface* boardArea = AccessibilityBridge::InterfaceFor(*form->Panel3);
  ASSERT_EQ(boardArea->childCount(), 1);
  EXPECT_EQ(boardArea->child(0), Table());
}

TEST_F(AccessibilityTest, AFocusedCellButtonIsFoundUnderItsTable) {
  Listen();
  StartGame("10", "25");
  form->CellButtons[2][5]->SetFocus();
  QAccessibleInterface* button = Cell(2, 5);
  EXPECT_TRUE(button->state().focused);
  EXPECT_FALSE(Cell(1, 5)->state().focused);
  EXPECT_EQ(Table()->focusChild(), button);
  EXPECT_EQ(AccessibilityBridge::InterfaceFor(*form->Panel3)->focusChild(), button);
  EXPECT_EQ(AccessibilityBridge::InterfaceFor(*form->Panel1)->focusChild(), nullptr);
}

TEST_F(AccessibilityTest, InterfacesGoWithTheirControls) {
  Listen();
  StartGame("10", "25");
  const QAccessible::Id button =
      QAccessible::uniqueId(AccessibilityBridge::InterfaceFor(*form->CellButtons[3][4]));
  int col = 0;
  int row = 0;
  FindMine(col, row);
  LoseAt(col, row);
  ASSERT_NE(QAccessible::accessibleInterface(button), nullptr);
  // The next game frees the buttons of the last one.
  StartGame("10", "25");
  EXPECT_EQ(QAccessible::accessibleInterface(button), nullptr);
}

TEST_F(AccessibilityTest, PressClicksOnceTheCallHasReturned) {
  Listen();
  StartGame("10", "25");
  QAccessibleInterface* button = Cell(0, 0);
  ASSERT_NE(button->actionInterface(), nullptr);
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(form->CellButtons[0][0]->Visible());
  ProcessEvents();
  EXPECT_FALSE(form->CellButtons[0][0]->Visible());
  EXPECT_EQ(Cell(0, 0)->text(QAccessible::Name), QString::fromUtf8("пусто"));
}

TEST_F(AccessibilityTest, PressOnADisabledStartDoesNothing) {
  Listen();
  StartGame("10", "25");
  ClickCell(0, 0);
  AccessibilityBridge::InterfaceFor(*form->Button1)
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  ProcessEvents();
  // A new game would have covered the cell again.
  EXPECT_FALSE(form->CellButtons[0][0]->Visible());
}

}  // namespace
