// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/peer_board.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "window/board_geometry.h"

namespace {

// Paints a board of square cells from a private copy of the model's board, so later changes to the
// model show only after another TakeBoard. A paint visits just the cells that meet the dirty
// rectangle. Neither TakeBoard nor SetLost asks for a repaint, so the caller has to bring one
// about.
const QColor LightGrey(0xF0, 0xF0, 0xF0);
const QColor Silver(0xC0, 0xC0, 0xC0);

}  // namespace

PeerBoard::PeerBoard(QWidget* parent) : QWidget(parent) {
  // Qt then erases nothing behind the widget, which works because paintEvent first fills the whole
  // dirty rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  bold_ = font();
  bold_.setBold(true);
}

void PeerBoard::TakeBoard(int cols, int rows) {
  std::memcpy(cells_, Board, sizeof cells_);
  cols_ = cols;
  rows_ = rows;
}

void PeerBoard::SetLost(int col, int row) {
  lostCol_ = col;
  lostRow_ = row;
}

void PeerBoard::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  painter.fillRect(dirty, Silver);
  const QColor window = palette().color(QPalette::Base);
  // The limits keep the loops on the board. If the pitch were 20, a dirty span from x 25 to 59
  // would give columns 1 to 2.
  const int firstCol = std::max(0, dirty.left() / CellPitch);
  const int lastCol = std::min(cols_ - 1, dirty.right() / CellPitch);
  const int firstRow = std::max(0, dirty.top() / CellPitch);
  const int lastRow = std::min(rows_ - 1, dirty.bottom() / CellPitch);
  painter.setFont(bold_);
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int col = firstCol; col <= lastCol; ++col) {
      const QRect cell(col * CellPitch, row * CellPitch, CellSize, CellSize);
      painter.fillRect(cell, (col + row) % 2 == 0 ? LightGrey : window);
      const std::uint8_t value = cells_[col][row];
      if (value == MineMark) {
        painter.setPen(Qt::red);
        painter.drawText(cell, Qt::AlignCenter, QStringLiteral("B"));
      }
      // Filled after the letter, so a lost mine shows as a plain red square.
      if (col == lostCol_ && row == lostRow_) {
        painter.fillRect(cell, Qt::red);
      }
      if (value >= 1 && value <= 8) {
        painter.setPen(Qt::blue);
        painter.drawText(cell, Qt::AlignCenter, QString::number(value));
      }
    }
  }
}
