// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <string>
#include <vector>

class Design;
class MessageBoxCloser;
class PaintCounter;
class QWidget;

// The timed steps a player waits for, each from the input to its pixels on
// the screen, each checked by reading back a pixel that the step must change.

// Cells (column, row) whose whole square shows in the board area, nearest
// to a client position first; mines or the other cells.
std::vector<QPoint> VisibleCells(const Design& design, bool mines, QPoint near);

// Start pressed with these fields, the previous game (of the same size) lost.
double TimeNewGame(Design& design, const std::string& size, const std::string& mines);
// A covered cell without a mine clicked.
double TimeCellClick(Design& design, QPoint cell);

struct RevealTimes {
  // From the click to the whole board painted, less the message box's life.
  double reveal;
  // From the box's construction to its first frame on the screen.
  double box;
};
// A covered mine clicked, one in the board area's upper left quarter, where
// the message box, centred on the screen, leaves the pointer over the
// window; the box is closed as soon as it is painted.
RevealTimes TimeReveal(Design& design, MessageBoxCloser& closer);

// One full repaint of the window with nothing changed.
double TimeFullRepaint(QWidget& window, PaintCounter& counter);
