// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/peer_design.h"

#include <QLineEdit>
#include <QPushButton>

#include "bench/peer_board.h"
#include "bench/peer_window.h"
#include "window/board_geometry.h"

// Answers the benchmark steps' questions by reading the window's live widgets, and keeps no copy
// of their state. Positions are mapped from the child widget into the window's own coordinates,
// where the steps click and read pixels.
QWidget& PeerDesign::Window() const {
  return window_;
}

void PeerDesign::SetFields(const std::string& size, const std::string& mines) {
  window_.SizeField().setText(QString::fromStdString(size));
  window_.MineField().setText(QString::fromStdString(mines));
}

QPoint PeerDesign::StartCentre() const {
  const QPushButton& start = window_.Start();
  return start.mapTo(&window_, start.rect().center());
}

QPoint PeerDesign::CellCorner(int col, int row) const {
  return window_.Board().mapTo(&window_, QPoint(col * CellPitch, row * CellPitch));
}

QRect PeerDesign::BoardArea() const {
  const QWidget& area = window_.BoardArea();
  return {area.mapTo(&window_, QPoint(0, 0)), area.size()};
}

bool PeerDesign::StartEnabled() const {
  return window_.Start().isEnabled();
}

int PeerDesign::Cols() const {
  return window_.Board().Cols();
}

int PeerDesign::Rows() const {
  return window_.Board().Rows();
}

std::uint8_t PeerDesign::Value(int col, int row) const {
  return window_.Board().Value(col, row);
}

bool PeerDesign::Covered(int col, int row) const {
  // There are no buttons before the first game, so null counts as uncovered. isHidden reads the
  // button's own flag, so a button cut off by the area's edge still counts as covered.
  const QPushButton* button = window_.CellButton(col, row);
  return button != nullptr && !button->isHidden();
}
