// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "model/random_source.h"
#include "platform/int_conversion.h"
#include "platform/show_message.h"
#include "platform/update_burst.h"
#include "window/Unit1.h"
#include "window/cell_name.h"

namespace {

constexpr int ThrowAwayNameRange = 6000000;

std::string ThrowAwayName(int draw) {
  return "_" + IntToStr(draw);
}

}  // namespace

void TForm1::BtnClk(TObject* Sender) {
  auto& button = dynamic_cast<TButton&>(*Sender);
  const std::string name = button.Name();
  button.Hide();

  const auto [col, row] = CellOfName(name);
  Announce(UncoveredCellNews(col, row));

  if (Board[col][row] == MineMark) {
    ShowMessage("Вы проиграли!");
    LostCol = col;
    LostRow = row;
    RevealAll();
  }
}

// Uncovers the whole board, repainting every cell so that the lost one turns
// red, and frees the cell names for the next game.
void TForm1::RevealAll() {
  {
    const UpdateBurst burst(*Panel3);
    for (int row = 0; row < BoardRows; ++row) {
      for (int col = 0; col < BoardCols; ++col) {
        TButton* button = CellButtons[col][row];
        // Shown and hidden again, also when uncovered before: its cell is
        // painted anew, and the lost one turns red. The burst makes the
        // whole board one paint request.
        button->Show();
        button->Hide();
        GiveThrowAwayName(button);
      }
    }
  }
  Button1->SetEnabled(true);
}

// "_<draw>", or "_<draw>_<k>" with the smallest free k when another button
// already has it: draws from 6000000 repeat now and then on large boards,
// about nine times in a loss of 102 x 102. Each name is looked up once, by
// the rename itself.
void TForm1::GiveThrowAwayName(TButton* button) {
  // One draw per button, even when its name is taken: a loss's draws move
  // the random state that seeds the next board.
  const std::string name = ThrowAwayName(RandomBelow(ThrowAwayNameRange));
  if (button->TrySetName(name)) {
    return;
  }
  for (int k = 1;; ++k) {
    if (button->TrySetName(name + "_" + IntToStr(k))) {
      return;
    }
  }
}
