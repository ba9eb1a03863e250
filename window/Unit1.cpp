// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Unit1.h"
#include "window/board_geometry.h"

#include "model/board_generation.h"
#include "platform/exception.h"
#include "platform/int_conversion.h"

TForm1* Form1 = nullptr;

namespace {

const char* const BoardSizeRangeMessage = "Размер поля должен быть от 1 до 102.";
const char* const MineCountRangeMessage = "Число мин должно быть не меньше 1.";

struct GameParameters {
  int mines;
  int cols;
  int rows;
};

int BoardSizeFrom(const TEdit& field) {
  const int size = StrToInt(field.Text());
  if (size < 1 || size > BoardCapacity) {
    throw Exception(BoardSizeRangeMessage);
  }
  return size;
}

}  // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
  SetName("Form1");
  LoadStoredLayout();
  DrawGrid1->OnAccessibleCover = [this](int ACol, int ARow) { return CellCover(ACol, ARow); };
  DrawGrid1->OnAccessibleCell = [this](int ACol, int ARow) { return AccessibleCell(ACol, ARow); };
}

void TForm1::Panel1Resize(TObject*) {
  Panel2->SetLeft((Panel1->Width() - Panel2->Width()) / 2);
}

void TForm1::FormShow(TObject*) {
  SizeBoardGrid();
}

void TForm1::FormResize(TObject*) {
  DrawGrid1->SetLeft((Panel3->Width() - DrawGrid1->GridWidth()) / 2);
  DrawGrid1->SetTop((Panel3->Height() - DrawGrid1->GridHeight()) / 2);
}

void TForm1::Edit1Change(TObject*) {
  Edit2->SetText(Edit1->Text());
}

// Refuses the whole command, changing nothing, when a field is not an
// integer or is out of range; the fields are checked in the order
// mines, columns, rows.
void TForm1::Button1Click(TObject*) {
  GameParameters next{};
  next.mines = StrToInt(Edit3->Text());
  if (next.mines < 1) {
    throw Exception(MineCountRangeMessage);
  }
  next.cols = BoardSizeFrom(*Edit1);
  next.rows = BoardSizeFrom(*Edit2);

  ReleaseCellButtons();
  Button1->SetEnabled(false);
  LostCol = -1;
  LostRow = -1;
  MineCount = next.mines;
  BoardCols = next.cols;
  DrawGrid1->SetColCount(BoardCols);
  BoardRows = next.rows;
  DrawGrid1->SetRowCount(BoardRows);
  GenerateBoard();
  SizeBoardGrid();
  CreateCellButtons();
  Announce(NewGameNews());
}

void TForm1::SizeBoardGrid() {
  for (int col = 0; col < DrawGrid1->ColCount(); ++col) {
    DrawGrid1->SetColWidth(col, CellSize);
  }
  for (int row = 0; row < DrawGrid1->RowCount(); ++row) {
    DrawGrid1->SetRowHeight(row, CellSize);
  }
  DrawGrid1->SetWidth(DrawGrid1->ColCount() * CellPitch);
  DrawGrid1->SetHeight(DrawGrid1->RowCount() * CellPitch);
  FormResize(this);
  // Hiding and showing again makes the grid visible and repaints every cell,
  // also when a new game keeps the old size.
  DrawGrid1->Hide();
  DrawGrid1->Show();
}
