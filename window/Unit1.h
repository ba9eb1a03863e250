// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/board_state.h"
#include "platform/button.h"
#include "platform/draw_grid.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/panel.h"

// The game's one window: the parameter bar, the board grid and the cell
// buttons laid over it.
class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* AOwner);

  TPanel* Panel1 = nullptr;
  TPanel* Panel2 = nullptr;
  TPanel* Panel3 = nullptr;
  TDrawGrid* DrawGrid1 = nullptr;
  TButton* Button1 = nullptr;
  TEdit* Edit1 = nullptr;
  TLabel* Label1 = nullptr;
  TEdit* Edit2 = nullptr;
  TLabel* Label2 = nullptr;
  TEdit* Edit3 = nullptr;

  void Panel1Resize(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormResize(TObject* Sender);
  void DrawGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void Button1Click(TObject* Sender);
  void Edit1Change(TObject* Sender);
  void BtnClk(TObject* Sender);

  // The buttons of the current game's cells, indexed [column][row].
  TButton* CellButtons[BoardCapacity][BoardCapacity] = {};

 private:
  void LoadStoredLayout();
  void SizeBoardGrid();
  void CreateCellButtons();
  void ReleaseCellButtons();
  void RevealAll();
  void GiveThrowAwayName(TButton* button);
  // What assistive technology is told of a cell: it is its button while
  // covered, named for its place; else it is what it shows.
  TButton* CellCover(int ACol, int ARow) const;
  TAccessibleCell AccessibleCell(int ACol, int ARow) const;
  // What a screen reader is told of a new game and of an uncovered cell,
  // where the focus moves nowhere to say it.
  std::string NewGameNews() const;
  std::string UncoveredCellNews(int ACol, int ARow) const;
};

extern TForm1* Form1;
