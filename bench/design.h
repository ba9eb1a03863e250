// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <string>

class QWidget;

// What the benchmark's steps need of one design of the game window: the
// window, its fields, its Start button and its cells. The same steps drive
// the real window and the conventional one.
class Design {
 public:
  virtual ~Design() = default;

  virtual QWidget& Window() const = 0;
  virtual void SetFields(const std::string& size, const std::string& mines) = 0;
  // Client positions.
  virtual QPoint StartCentre() const = 0;
  virtual QPoint CellCorner(int col, int row) const = 0;
  // Where the board shows, in the window's client area.
  virtual QRect BoardArea() const = 0;

  virtual bool StartEnabled() const = 0;
  virtual int Cols() const = 0;
  virtual int Rows() const = 0;
  virtual std::uint8_t Value(int col, int row) const = 0;
  // A button still covers the cell.
  virtual bool Covered(int col, int row) const = 0;
};
