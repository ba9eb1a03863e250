// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/steps.h"

#include <QColor>
#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <algorithm>

#include "bench/design.h"
#include "bench/message_box_closer.h"
#include "bench/paint_counter.h"
#include "bench/window_driver.h"
#include "model/board_state.h"
#include "window/board_geometry.h"

namespace {

// Times the steps on a window through the Design interface. Each click step reads a probe pixel
// and moves the pointer before the clock starts, so that the click and the painting it causes are
// what is timed, and then checks the result after the clock has stopped. A failed check throws, so
// the step yields no figure. The order of steps matters: a new game needs Start enabled, as a loss
// leaves it, and the click steps need cells that are still covered.
const QColor Red(0xFF, 0x00, 0x00);

// The middle of a cell's top edge: a button's outline while covered, the
// cell's background once uncovered, never a digit or a letter.
QPoint TopEdge(const Design& design, QPoint cell) {
  return design.CellCorner(cell.x(), cell.y()) + QPoint(CellSize / 2, 0);
}

QPoint Centre(const Design& design, QPoint cell) {
  return design.CellCorner(cell.x(), cell.y()) + QPoint(CellSize / 2, CellSize / 2);
}

}  // namespace

std::vector<QPoint> VisibleCells(const Design& design, bool mines, QPoint near) {
  const QRect area = design.BoardArea();
  std::vector<QPoint> cells;
  for (int col = 0; col < design.Cols(); ++col) {
    for (int row = 0; row < design.Rows(); ++row) {
      const QRect square(design.CellCorner(col, row), QSize(CellSize, CellSize));
      // A cell cut off by the area's edge is left out, since a click or a pixel read there could
      // miss it.
      if (area.contains(square) && (design.Value(col, row) == MineMark) == mines) {
        cells.emplace_back(col, row);
      }
    }
  }
  // Cells at equal distance may come in either order, as std::sort is not stable.
  std::sort(cells.begin(), cells.end(), [&](QPoint a, QPoint b) {
    return (Centre(design, a) - near).manhattanLength() <
           (Centre(design, b) - near).manhattanLength();
  });
  return cells;
}

double TimeNewGame(Design& design, const std::string& size, const std::string& mines) {
  QWidget& window = design.Window();
  Check(design.StartEnabled(), "Start is enabled before a new game");
  design.SetFields(size, mines);
  // Paints the edited fields now, so that their repaint does not count towards the new game.
  FinishPaint(window);
  // The board keeps its place when the size stays: the middle cell of the
  // old board is the middle cell of the new one.
  const QPoint probe = TopEdge(design, QPoint(design.Cols() / 2, design.Rows() / 2));
  const QColor before = ScreenPixel(window, probe);
  const QPoint start = design.StartCentre();
  MovePointer(window, start);

  const Clock::time_point t0 = Clock::now();
  Click(window, start);
  FinishPaint(window);
  const double micros = MicrosSince(t0);

  // The middle is worked out again from the new size, which the first half of the condition has
  // just confirmed.
  Check(design.Cols() == std::stoi(size) && design.Covered(design.Cols() / 2, design.Rows() / 2),
        "the new board is covered");
  Check(ScreenPixel(window, probe) != before, "a new game paints the covered board");
  return micros;
}

double TimeCellClick(Design& design, QPoint cell) {
  QWidget& window = design.Window();
  Check(design.Covered(cell.x(), cell.y()), "the cell to click is covered");
  const QPoint probe = TopEdge(design, cell);
  const QColor before = ScreenPixel(window, probe);
  const QPoint at = Centre(design, cell);
  MovePointer(window, at);

  const Clock::time_point t0 = Clock::now();
  Click(window, at);
  FinishPaint(window);
  const double micros = MicrosSince(t0);

  Check(!design.Covered(cell.x(), cell.y()), "the clicked cell is uncovered");
  Check(ScreenPixel(window, probe) != before, "a click paints the uncovered cell");
  return micros;
}

RevealTimes TimeReveal(Design& design, MessageBoxCloser& closer) {
  QWidget& window = design.Window();
  const QRect area = design.BoardArea();
  // The target is a quarter of the way in from the top left: in an area of 791 by 622, the point
  // (197, 155) from its corner.
  const std::vector<QPoint> mines =
      VisibleCells(design, true, area.topLeft() + QPoint(area.width() / 4, area.height() / 4));
  Check(!mines.empty(), "a mine shows in the window");
  const QPoint mine = mines.front();
  // Near the corner the probe keeps clear of the cell's centre, where a letter drawn in red could
  // be mistaken for the lost cell's fill.
  const QPoint probe = design.CellCorner(mine.x(), mine.y()) + QPoint(1, 1);
  Check(ScreenPixel(window, probe) != Red, "the mine is not red before it is clicked");
  const QPoint at = Centre(design, mine);
  MovePointer(window, at);
  // The box comes and goes within the timed part, so the closer must be watching before the click.
  closer.Arm();

  const Clock::time_point t0 = Clock::now();
  Click(window, at);
  FinishPaint(window);
  const double micros = MicrosSince(t0);

  // Checked before the closer's times are used, since they mean something only if a box was
  // painted and closed.
  closer.CheckClosed();
  Check(design.StartEnabled(), "Start is enabled after a loss");
  for (int col = 0; col < design.Cols(); ++col) {
    for (int row = 0; row < design.Rows(); ++row) {
      Check(!design.Covered(col, row), "a loss uncovers every cell");
    }
  }
  Check(ScreenPixel(window, probe) == Red, "the lost cell is painted red");
  // The box's life lies inside the measured span and is taken off: 50000 in all with a box of
  // 30000 leaves 20000 for the reveal.
  return {micros - closer.LifeMicros(), closer.UntilPaintedMicros()};
}

double TimeFullRepaint(QWidget& window, PaintCounter& counter) {
  // Paints left over from earlier are finished before the counter is cleared, so it holds this
  // repaint alone.
  FinishPaint(window);
  counter.Reset();

  const Clock::time_point t0 = Clock::now();
  // Unlike update, repaint paints before it returns, so only the round trip to the window system
  // is left to wait for.
  window.repaint();
  QGuiApplication::sync();
  const double micros = MicrosSince(t0);

  // What remains after the subtraction is the part of the window that no paint event covered.
  Check((QRegion(window.rect()) - counter.Painted()).isEmpty(),
        "a full repaint paints the whole window");
  return micros;
}
