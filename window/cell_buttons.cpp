// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Unit1.h"
#include "window/board_geometry.h"
#include "window/cell_name.h"

// One button per cell, row by row: the order of creation is the tab order.
void TForm1::CreateCellButtons() {
  Panel3->BeginUpdate();
  for (int row = 0; row < BoardRows; ++row) {
    for (int col = 0; col < BoardCols; ++col) {
      auto* button = new TButton(this);
      button->SetParent(Panel3);
      button->SetVisible(true);
      button->SetBounds(DrawGrid1->Left() + col * CellPitch, DrawGrid1->Top() + row * CellPitch,
                        CellSize, CellSize);
      // Renaming copies the name into a caption that equals the old name,
      // so the caption is cleared afterwards.
      button->SetName(CellName(col, row));
      button->SetCaption("");
      button->OnClick = [this](TObject* sender) { BtnClk(sender); };
      CellButtons[col][row] = button;
    }
  }
  Panel3->EndUpdate();
}

// The buttons of the game that ended: hidden and renamed by then, nothing
// reads them any more.
void TForm1::ReleaseCellButtons() {
  Panel3->BeginUpdate();
  for (int row = 0; row < BoardRows; ++row) {
    for (int col = 0; col < BoardCols; ++col) {
      delete CellButtons[col][row];
      CellButtons[col][row] = nullptr;
    }
  }
  Panel3->EndUpdate();
}
