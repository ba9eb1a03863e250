// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleActionInterface>

#include "platform/qt/accessibility_bridge.h"
#include "platform/qt/qt_form_host.h"
#include "tests/window/form1_fixture.h"

namespace {

// The window as assistive technology finds it; until Listen() no one
// listens. What is told on the accessibility bus is read by the
// screen-reader test.
class AccessibilityTest : public Form1Test {
 protected:
  // The active flag is global to the process, so it is cleared here, or the next test would start
  // with a listener.
  void TearDown() override {
    QAccessible::setActive(false);
    Form1Test::TearDown();
  }

  void Listen() { QAccessible::setActive(true); }

  AccessibilityBridge& Bridge() const { return HostWidget(*form)->Accessibility(); }
  QAccessibleInterface* Table() { return Bridge().InterfaceFor(*form->DrawGrid1); }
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

  // Walks every cell and reaches it each way a screen reader does: by row
  // and column, by index, and by a point of it. All name the one object,
  // which knows its place and lies where the cell is painted. Covered cells
  // are their buttons, enabled and up but for `held`; uncovered cells are
  // enabled.
  void CheckEveryCell(const TButton* held = nullptr) {
    QAccessibleInterface* table = Table();
    const QPoint window = Bridge().InterfaceFor(*form)->rect().topLeft();
    for (int row = 0; row < BoardRows; ++row) {
      for (int col = 0; col < BoardCols; ++col) {
        SCOPED_TRACE(testing::Message() << "cell (" << col << ", " << row << ")");
        QAccessibleInterface* cell = Cell(col, row);
        ASSERT_NE(cell, nullptr);
        const int index = row * BoardCols + col;
        EXPECT_EQ(table->child(index), cell);
        EXPECT_EQ(table->indexOfChild(cell), index);
        EXPECT_EQ(cell->parent(), table);
        ASSERT_NE(cell->tableCellInterface(), nullptr);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), col);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
        EXPECT_EQ(cell->tableCellInterface()->table(), table);
        const QRect painted(window + QPoint(CellX(col), CellY(row)), QSize(20, 20));
        EXPECT_EQ(cell->rect(), painted);
        EXPECT_EQ(table->childAt(painted.left(), painted.top()), cell);
        EXPECT_EQ(table->childAt(painted.right(), painted.bottom()), cell);
        const TButton* button = form->CellButtons[col][row];
        const bool covered = button != nullptr && button->Visible();
        EXPECT_EQ(cell->role(), covered ? QAccessible::PushButton : QAccessible::StaticText);
        EXPECT_FALSE(cell->state().disabled);
        EXPECT_FALSE(cell->state().invisible);
        EXPECT_EQ(cell->state().pressed, covered && button == held);
      }
    }
  }

  // Presses the key on the focused grid; the name of its current cell then.
  QString ReviewKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    TypeKey(*form, key, modifiers);
    return CurrentCellName();
  }
  QString CurrentCellName() {
    return Cell(form->DrawGrid1->Col(), form->DrawGrid1->Row())->text(QAccessible::Name);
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
      EXPECT_EQ(Bridge().Existing(*control), nullptr) << control->Name();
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
  EXPECT_EQ(covered->text(QAccessible::Name), QString::fromUtf8("закрыта, столбец 4, строка 1"));
  EXPECT_EQ(covered->parent(), Table());
  EXPECT_EQ(Table()->indexOfChild(covered), 3);
  QAccessibleInterface* uncovered = Cell(4, 0);
  EXPECT_EQ(uncovered->role(), QAccessible::StaticText);
  EXPECT_EQ(uncovered->text(QAccessible::Name), QString::fromUtf8("1, столбец 5, строка 1"));
  EXPECT_EQ(Table()->indexOfChild(uncovered), 4);
  // The board area holds the table alone: the buttons are in it.
  QAccessibleInterface* boardArea = Bridge().InterfaceFor(*form->Panel3);
  ASSERT_EQ(boardArea->childCount(), 1);
  EXPECT_EQ(boardArea->child(0), Table());
}

TEST_F(AccessibilityTest, EveryWayToACellNamesTheCellWhereItIsPainted) {
  Listen();
  StartGame("10", "25");
  // An empty cell, counts and the first mine's neighbour, off the diagonal.
  for (const auto& [col, row] : {std::pair{0, 0}, {4, 0}, {6, 0}, {0, 2}, {9, 3}}) {
    ClickCell(col, row);
  }
  ProcessEvents();
  PressAt(*form, CellX(7) + 10, CellY(2) + 10);
  CheckEveryCell(form->CellButtons[7][2]);
  ReleaseAt(*form, 0, 0);
  int col = 0;
  int row = 0;
  FindMine(col, row);
  LoseAt(col, row);
  ProcessEvents();
  CheckEveryCell();
}

TEST_F(AccessibilityTest, AFocusedCellButtonIsFoundUnderItsTable) {
  Listen();
  StartGame("10", "25");
  form->CellButtons[2][5]->SetFocus();
  QAccessibleInterface* button = Cell(2, 5);
  EXPECT_TRUE(button->state().focused);
  EXPECT_FALSE(Cell(1, 5)->state().focused);
  EXPECT_EQ(Table()->focusChild(), button);
  EXPECT_EQ(Bridge().InterfaceFor(*form->Panel3)->focusChild(), button);
  EXPECT_EQ(Bridge().InterfaceFor(*form->Panel1)->focusChild(), nullptr);
}

TEST_F(AccessibilityTest, InterfacesGoWithTheirControls) {
  Listen();
  StartGame("10", "25");
  const QAccessible::Id button =
      QAccessible::uniqueId(Bridge().InterfaceFor(*form->CellButtons[3][4]));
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
  EXPECT_EQ(Cell(0, 0)->text(QAccessible::Name), QString::fromUtf8("пусто, столбец 1, строка 1"));
}

TEST_F(AccessibilityTest, PressOnADisabledStartDoesNothing) {
  Listen();
  StartGame("10", "25");
  ClickCell(0, 0);
  Bridge()
      .InterfaceFor(*form->Button1)
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  ProcessEvents();
  // A new game would have covered the cell again.
  EXPECT_FALSE(form->CellButtons[0][0]->Visible());
}

TEST_F(AccessibilityTest, TheGridsCurrentCellReadsWhatItShowsAndWhereItIs) {
  Listen();
  StartGame("10", "25");
  // The first board's top row reads "....1B2232".
  ClickCell(0, 0);
  ClickCell(4, 0);
  ASSERT_TRUE(form->FocusControl(form->DrawGrid1, TFocusReason::Tab));
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
  } moves[] = {
      {Qt::Key_Right, Qt::NoModifier, "закрыта, столбец 2, строка 1"},
      {Qt::Key_Left, Qt::NoModifier, "пусто, столбец 1, строка 1"},
      {Qt::Key_End, Qt::NoModifier, "закрыта, столбец 10, строка 1"},
      {Qt::Key_Down, Qt::NoModifier, "закрыта, столбец 10, строка 2"},
      {Qt::Key_Home, Qt::ControlModifier, "пусто, столбец 1, строка 1"},
      {Qt::Key_PageDown, Qt::NoModifier, "закрыта, столбец 1, строка 10"},
  };
  for (const auto& move : moves) {
    EXPECT_EQ(ReviewKey(move.key, move.modifiers), QString::fromUtf8(move.name)) << move.name;
  }
  ClickCell(4, 0);
  EXPECT_EQ(CurrentCellName(), QString::fromUtf8("1, столбец 5, строка 1"));
}

TEST_F(AccessibilityTest, CellsOutsideTheWindowAreReachedAndShowing) {
  Listen();
  StartGame("102", "1000");
  ASSERT_TRUE(form->FocusControl(form->DrawGrid1, TFocusReason::Tab));
  EXPECT_EQ(ReviewKey(Qt::Key_End, Qt::ControlModifier),
            QString::fromUtf8("закрыта, столбец 102, строка 102"));
  QAccessibleInterface* last = Cell(101, 101);
  EXPECT_FALSE(last->state().invisible);
  EXPECT_FALSE(Bridge().InterfaceFor(*form)->rect().contains(last->rect()));
}

TEST_F(AccessibilityTest, TheMineThatWasHitSaysSo) {
  Listen();
  StartGame("10", "25");
  // The first board's rows read "....1B2232", "....224BBB".
  LoseAt(5, 0);
  ProcessEvents();
  EXPECT_EQ(Cell(5, 0)->text(QAccessible::Name),
            QString::fromUtf8("B, проигрыш, столбец 6, строка 1"));
  EXPECT_EQ(Cell(7, 1)->text(QAccessible::Name), QString::fromUtf8("B, столбец 8, строка 2"));
}

}  // namespace
