// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/accessible_table.h"
#include "platform/button.h"
#include "platform/draw_grid.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "tests/support/fake_form_host.h"

namespace {

// What the controls tell assistive technology of themselves: a panel
// holding a label, a 3 × 2 grid and two buttons, one of them laid over the
// grid's cell (1, 0) and standing for it.
class AccessibleDescriptionTest : public testing::Test {
 protected:
  // The grid and the cover are tied together from both sides: the grid's callback names the button
  // that stands for a cell, and the button is told its table, column and row.
  AccessibleDescriptionTest() {
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 300, 200);
    label->SetParent(panel);
    label->SetCaption("Поле");
    grid->SetParent(panel);
    grid->SetColCount(3);
    grid->SetRowCount(2);
    grid->SetAccessibleName("Игровое поле");
    // Visibility is looked up at each call, so hiding the button changes the answer without the
    // callback being set again.
    grid->OnAccessibleCover = [this](int col, int row) -> TControl* {
      return col == 1 && row == 0 && cover->Visible() ? cover : nullptr;
    };
    grid->OnAccessibleCell = [this](int col, int row) {
      return TAccessibleCell{.name = cover->Visible() && col == 1 && row == 0 ? "закрыта" : "пусто",
                             .description = col == 2 ? "последний столбец" : ""};
    };
    cover->SetAccessibleCell({.table = grid, .col = 1, .row = 0});
    cover->SetParent(panel);
    cover->OnClick = [this](TObject*) { ++clicks; };
    start->SetParent(panel);
    start->SetCaption("Старт!");
    start->OnClick = [this](TObject*) { ++clicks; };
  }

  // AccessibleChildren fills the vector passed to it, and the order is part of what the tests
  // compare.
  std::vector<TControl*> ChildrenOf(const TControl& control) const {
    std::vector<TControl*> children;
    control.AccessibleChildren(children);
    return children;
  }

  // The form takes ownership of the host; this pointer is kept to read its notes and is valid only
  // as long as the form lives. It must stay declared before the form, whose initialiser uses it.
  FakeFormHost* host = new FakeFormHost;
  TForm form{nullptr, std::unique_ptr<FakeFormHost>(host)};
  TPanel* panel = new TPanel(&form);
  TLabel* label = new TLabel(&form);
  TDrawGrid* grid = new TDrawGrid(&form);
  TButton* cover = new TButton(&form);
  TButton* start = new TButton(&form);
  int clicks = 0;
};

TEST_F(AccessibleDescriptionTest, EachControlTellsItsRoleAndName) {
  const struct {
    const TControl* control;
    TAccessibleRole role;
    const char* name;
  } cases[] = {
      {&form, TAccessibleRole::Window, ""},
      {panel, TAccessibleRole::Pane, ""},
      {label, TAccessibleRole::StaticText, "Поле"},
      {grid, TAccessibleRole::Table, "Игровое поле"},
      {start, TAccessibleRole::PushButton, "Старт!"},
      // A button without a caption that stands for a cell is named as it.
      {cover, TAccessibleRole::PushButton, "закрыта"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.control->AccessibleRole(), c.role) << c.name;
    EXPECT_EQ(c.control->AccessibleName(), c.name);
  }
}

TEST_F(AccessibleDescriptionTest, AControlStandingForACellIsListedUnderTheTableOnly) {
  // The cover has the panel as its parent like the others, yet it is missing here, because it is
  // reached through the table's cell (1, 0). Listed in both places, it would be met twice.
  EXPECT_EQ(ChildrenOf(*panel), (std::vector<TControl*>{label, grid, start}));
  EXPECT_TRUE(cover->StandsForCell());
  const TAccessibleTable* table = grid->AccessibleTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->TableColumnCount(), 3);
  EXPECT_EQ(table->TableRowCount(), 2);
  EXPECT_EQ(table->TableCellControl(1, 0), cover);
  EXPECT_EQ(table->TableCellControl(0, 0), nullptr);
  EXPECT_EQ(table->TableCell(2, 1).description, "последний столбец");
  int col = -1;
  int row = -1;
  // A round trip: the top left corner of cell (2, 1) must lead back to the same column and row.
  const TRect last = table->TableCellRect(2, 1);
  EXPECT_TRUE(table->TableCellAt(last.Left, last.Top, col, row));
  EXPECT_EQ(col, 2);
  EXPECT_EQ(row, 1);

  // Hidden, it is no cell and no child: the cell is the grid's own again.
  cover->Hide();
  EXPECT_FALSE(cover->StandsForCell());
  EXPECT_EQ(ChildrenOf(*panel), (std::vector<TControl*>{label, grid, start}));
  EXPECT_EQ(table->TableCellControl(1, 0), nullptr);
  EXPECT_EQ(table->TableCell(1, 0).name, "пусто");
}

TEST_F(AccessibleDescriptionTest, StatesFollowTheControlAndItsParents) {
  start->SetFocus();
  TAccessibleState state = start->AccessibleState();
  EXPECT_TRUE(state.focusable);
  EXPECT_TRUE(state.focused);
  EXPECT_FALSE(state.pressed);
  // The space key is held between KeyDown and KeyUp, and only in that time is the button reported
  // as pressed.
  start->KeyDown(VK_SPACE, 0);
  EXPECT_TRUE(start->AccessibleState().pressed);
  start->KeyUp(VK_SPACE, 0);

  EXPECT_FALSE(label->AccessibleState().focusable);
  // Only the panel is changed here and below. The children's own flags stay as they were, so their
  // states must take the parent into account.
  panel->SetEnabled(false);
  EXPECT_TRUE(start->AccessibleState().disabled);
  EXPECT_TRUE(label->AccessibleState().disabled);
  panel->Hide();
  EXPECT_TRUE(start->AccessibleState().invisible);
  EXPECT_TRUE(grid->AccessibleState().invisible);
}

TEST_F(AccessibleDescriptionTest, PressClicksOnlyAShowingEnabledButton) {
  EXPECT_EQ(start->AccessibleActions(), aaPress | aaSetFocus);
  EXPECT_EQ(grid->AccessibleActions(), aaSetFocus);
  EXPECT_EQ(label->AccessibleActions(), 0U);

  start->DoAccessibleAction(aaPress);
  EXPECT_EQ(clicks, 1);
  // Two refusals follow: one button is disabled itself, the other enabled but on a hidden panel.
  // The count staying at 1 covers both.
  start->SetEnabled(false);
  start->DoAccessibleAction(aaPress);
  panel->Hide();
  cover->DoAccessibleAction(aaPress);
  EXPECT_EQ(clicks, 1);

  panel->Show();
  grid->DoAccessibleAction(aaSetFocus);
  EXPECT_EQ(form.ActiveControl(), grid);
}

TEST_F(AccessibleDescriptionTest, EveryMoveOfTheFocusedGridsCurrentCellIsTold) {
  grid->SetName("grid");
  // Not focused, the grid's moves are no one's concern.
  grid->MoveCurrent(1, 1);
  ASSERT_TRUE(form.FocusControl(grid, TFocusReason::Tab));
  // The cases build on one another, each starting in the cell where the last one ended: from (1,
  // 1) Home goes to (0, 1), Left cannot move, Ctrl+End goes to (2, 1) and Page Up to (2, 0).
  // Reordering them would change the expected cells.
  const struct {
    const char* what;
    std::function<void()> move;
    int col;
    int row;
    bool told;
  } cases[] = {
      {"Home", [this] { form.KeyDown(VK_HOME, 0); }, 0, 1, true},
      {"Left at the edge", [this] { form.KeyDown(VK_LEFT, 0); }, 0, 1, false},
      {"Ctrl+End", [this] { form.KeyDown(VK_END, ssCtrl); }, 2, 1, true},
      {"Page Up", [this] { form.KeyDown(VK_PRIOR, 0); }, 2, 0, true},
      {"a click", [this] { form.MouseDown(mbLeft, 0, 70, 30); }, 1, 1, true},
      {"the wheel", [this] { form.MouseWheel(0, 120); }, 1, 0, true},
  };
  for (const auto& c : cases) {
    host->notes.clear();
    c.move();
    const TAccessibleTable& table = *grid->AccessibleTable();
    EXPECT_EQ(table.TableCurrentColumn(), c.col) << c.what;
    EXPECT_EQ(table.TableCurrentRow(), c.row) << c.what;
    // Exactly one note counts as told, so a move announced twice fails just like one not
    // announced.
    const bool told = std::count(host->notes.begin(), host->notes.end(), "focus within grid") == 1;
    EXPECT_EQ(told, c.told) << c.what;
  }
  // Cleared before the focus leaves, so neither losing the focus nor the move after it may produce
  // a note.
  host->notes.clear();
  ASSERT_TRUE(form.FocusControl(start, TFocusReason::Tab));
  grid->MoveCurrent(0, 0);
  EXPECT_EQ(std::count(host->notes.begin(), host->notes.end(), "focus within grid"), 0);
}

}  // namespace
