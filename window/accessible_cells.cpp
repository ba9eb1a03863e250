// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/int_conversion.h"
#include "window/Unit1.h"

namespace {

const char* const LostCellDescription = "Эта мина закончила игру.";
// An uncovered cell that shows nothing still has a name, so that a row
// read aloud keeps every cell's place.
const char* const EmptyCellName = "пусто";

// What the painted cell shows: "B" for a mine, its count; a word for 0.
std::string ShownText(std::uint8_t value) {
  if (value == MineMark) {
    return "B";
  }
  return value > 0 ? IntToStr(value) : EmptyCellName;
}

// "<Column> 4, строка 1", the column word as given.
std::string Place(const char* column, int ACol, int ARow) {
  return column + IntToStr(ACol + 1) + ", строка " + IntToStr(ARow + 1);
}

}  // namespace

TButton* TForm1::CellCover(int ACol, int ARow) const {
  if (ACol >= BoardCols || ARow >= BoardRows) {
    return nullptr;
  }
  TButton* button = CellButtons[ACol][ARow];
  return button != nullptr && button->Visible() ? button : nullptr;
}

TAccessibleCell TForm1::AccessibleCell(int ACol, int ARow) const {
  TAccessibleCell cell;
  if (CellCover(ACol, ARow) != nullptr) {
    cell.name = Place("Столбец ", ACol, ARow);
    return cell;
  }
  cell.name = ShownText(Board[ACol][ARow]);
  if (ACol == LostCol && ARow == LostRow) {
    cell.description = LostCellDescription;
  }
  return cell;
}

std::string TForm1::NewGameNews() const {
  return "Новая игра: поле " + IntToStr(BoardCols) + " на " + IntToStr(BoardRows) + ", число мин " +
         IntToStr(MineCount) + ".";
}

std::string TForm1::UncoveredCellNews(int ACol, int ARow) const {
  return ShownText(Board[ACol][ARow]) + ", " + Place("столбец ", ACol, ARow) + ".";
}
