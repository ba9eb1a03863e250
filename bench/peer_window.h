// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "model/board_state.h"

class PeerBoard;
class QLineEdit;
class QPushButton;

// The conventional design of the game window, kept only to be measured
// against: the same layout and game, with one real QPushButton per cell laid
// over a board widget, created, named, shown, hidden and renamed as the
// game's own buttons are.
class PeerWindow : public QWidget {
 public:
  PeerWindow();

  QLineEdit& SizeField() const { return *size_; }
  QLineEdit& MineField() const { return *mines_; }
  QPushButton& Start() const { return *start_; }
  QWidget& BoardArea() const { return *area_; }
  PeerBoard& Board() const { return *board_; }
  QPushButton* CellButton(int col, int row) const { return buttons_[col][row]; }

 private:
  void StartGame();
  void CellClicked();
  void RevealAll();
  void SizeBoard();
  void CreateCellButtons();
  void ReleaseCellButtons();

  QLineEdit* size_ = nullptr;
  QLineEdit* mirror_ = nullptr;
  QLineEdit* mines_ = nullptr;
  QPushButton* start_ = nullptr;
  QWidget* area_ = nullptr;
  PeerBoard* board_ = nullptr;
  int cols_ = 0;
  int rows_ = 0;
  QPushButton* buttons_[BoardCapacity][BoardCapacity] = {};
};
