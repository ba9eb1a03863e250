// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>
#include <cstdint>

#include "model/board_state.h"

// The board of the conventional window: a widget that paints every cell
// meeting the dirty area, as the game's grid does, from its own copy of the
// board.
class PeerBoard : public QWidget {
 public:
  explicit PeerBoard(QWidget* parent);

  // Copies the model's current board.
  void TakeBoard(int cols, int rows);
  void SetLost(int col, int row);
  std::uint8_t Value(int col, int row) const { return cells_[col][row]; }
  int Cols() const { return cols_; }
  int Rows() const { return rows_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::uint8_t cells_[BoardCapacity][BoardCapacity] = {};
  int cols_ = 10;
  int rows_ = 10;
  int lostCol_ = -1;
  int lostRow_ = -1;
  QFont bold_;
};
