// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/game_design.h"

#include <QWidget>

#include "bench/window_driver.h"
#include "model/board_state.h"
#include "platform/application.h"
#include "platform/qt/qt_form_host.h"
#include "window/Unit1.h"
#include "window/board_geometry.h"

// Opens the game's window and presents it to the benchmark's steps through the Design interface.
// CreateForm fills the global Form1, so OpenGameWindow has to run before a GameDesign is made from
// it. Positions and the Start button's state come from the form's controls, while board size and
// cell values come from the model's globals.
QWidget& OpenGameWindow(TApplication& application) {
  application.CreateForm(Form1);
  Form1->Show();
  QWidget& host = *HostWidget(*Form1);
  ShowAndWait(host);
  return host;
}

QWidget& GameDesign::Window() const {
  return *HostWidget(form_);
}

void GameDesign::SetFields(const std::string& size, const std::string& mines) {
  form_.Edit1->SetText(size);
  form_.Edit3->SetText(mines);
}

QPoint GameDesign::StartCentre() const {
  const TButton& start = *form_.Button1;
  return {start.FormLeft() + start.Width() / 2, start.FormTop() + start.Height() / 2};
}

QPoint GameDesign::CellCorner(int col, int row) const {
  // Cells are CellPitch apart, line included: column 3 starts 3 * CellPitch to the right of the
  // grid's left edge.
  return {form_.DrawGrid1->FormLeft() + col * CellPitch,
          form_.DrawGrid1->FormTop() + row * CellPitch};
}

QRect GameDesign::BoardArea() const {
  const TPanel& area = *form_.Panel3;
  return {area.FormLeft(), area.FormTop(), area.ClientWidth(), area.ClientHeight()};
}

bool GameDesign::StartEnabled() const {
  return form_.Button1->Enabled();
}

int GameDesign::Cols() const {
  return BoardCols;
}

int GameDesign::Rows() const {
  return BoardRows;
}

std::uint8_t GameDesign::Value(int col, int row) const {
  // Indexed column first, like CellButtons below.
  return Board[col][row];
}

bool GameDesign::Covered(int col, int row) const {
  const TButton* button = form_.CellButtons[col][row];
  // A cell with no button and one whose button is hidden both count as uncovered.
  return button != nullptr && button->Visible();
}
