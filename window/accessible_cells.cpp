// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/int_conversion.h"
#include "window/Unit1.h"

namespace {

const char* const CoveredCellText = "закрыта";
// An uncovered cell that shows nothing still has a word, so that it is
// heard.
const char* const EmptyCellText = "пусто";
const char* const LostMineText = "B, проигрыш";

// What the painted cell shows: "B" for a mine, its count; a word for 0. The
// mine that was hit says so.
std::string ShownText(std::uint8_t value, bool lost) {
  if (value == MineMark) {
    return lost ? LostMineText : "B";
  }
  return value > 0 ? IntToStr(value) : EmptyCellText;
}

// "пусто, столбец 4, строка 1": a cell reviewed on its own says where it is.
std::string CellText(const std::string& shown, int ACol, int ARow) {
  return shown + ", столбец " + IntToStr(ACol + 1) + ", строка " + IntToStr(ARow + 1);
}

}  // namespace

TButton* TForm1::CellCover(int ACol, int ARow) const {
  if (ACol >= BoardCols || ARow >= BoardRows) {
    return nullptr;
  }
  TButton* button = CellButtons[ACol][ARow];
  // A clicked button is hidden, not deleted, so a hidden one means an uncovered cell.
  return button != nullptr && button->Visible() ? button : nullptr;
}

TAccessibleCell TForm1::AccessibleCell(int ACol, int ARow) const {
  TAccessibleCell cell;
  if (CellCover(ACol, ARow) != nullptr) {
    cell.name = CellText(CoveredCellText, ACol, ARow);
  } else {
    const bool lost = ACol == LostCol && ARow == LostRow;
    cell.name = CellText(ShownText(Board[ACol][ARow], lost), ACol, ARow);
  }
  return cell;
}

std::string TForm1::NewGameNews() const {
  return "Новая игра: поле " + IntToStr(BoardCols) + " на " + IntToStr(BoardRows) + ", число мин " +
         IntToStr(MineCount) + ".";
}

// Told before the loss is recorded: the one mine a player uncovers is the
// one that ends the game.
std::string TForm1::UncoveredCellNews(int ACol, int ARow) const {
  const std::uint8_t value = Board[ACol][ARow];
  return CellText(ShownText(value, value == MineMark), ACol, ARow) + ".";
}
