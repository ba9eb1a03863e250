// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/update_burst.h"
#include "window/Unit1.h"
#include "window/board_geometry.h"
#include "window/cell_name.h"

// One button per cell, row by row: the order of creation is the tab order.
void TForm1::CreateCellButtons() {
  const UpdateBurst burst(*Panel3);
  for (int row = 0; row < BoardRows; ++row) {
    for (int col = 0; col < BoardCols; ++col) {
      auto* button = new TButton(this);
      // It is the cell to assistive technology, from the moment it is there.
      button->SetAccessibleCell({DrawGrid1, col, row});
      button->SetParent(Panel3);
      button->SetVisible(true);
      button->SetBounds(DrawGrid1->Left() + col * CellPitch, DrawGrid1->Top() + row * CellPitch,
                        CellSize, CellSize);
      // A caption that equals the old name follows a rename, and a new
      // button's caption and name are both empty: the caption is cleared so
      // that a cell button shows no text.
      button->SetName(CellName(col, row));
      button->SetCaption("");
      button->OnClick = [this](TObject* sender) { BtnClk(sender); };
      CellButtons[col][row] = button;
    }
  }
}

// The buttons of the game that ended: hidden and renamed by then, nothing
// reads them any more.
void TForm1::ReleaseCellButtons() {
  const UpdateBurst burst(*Panel3);
  for (int row = 0; row < BoardRows; ++row) {
    for (int col = 0; col < BoardCols; ++col) {
      delete CellButtons[col][row];
      CellButtons[col][row] = nullptr;
    }
  }
}
