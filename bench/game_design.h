// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/design.h"

class QWidget;
class TApplication;
class TForm1;

// Creates Form1 as the program does, shows it and waits for its first frame;
// returns its window.
QWidget& OpenGameWindow(TApplication& application);

// The game's own window, TForm1 over the windowless platform.
class GameDesign : public Design {
 public:
  explicit GameDesign(TForm1& form) : form_(form) {}

  QWidget& Window() const override;
  void SetFields(const std::string& size, const std::string& mines) override;
  QPoint StartCentre() const override;
  QPoint CellCorner(int col, int row) const override;
  QRect BoardArea() const override;
  bool StartEnabled() const override;
  int Cols() const override;
  int Rows() const override;
  std::uint8_t Value(int col, int row) const override;
  bool Covered(int col, int row) const override;

 private:
  TForm1& form_;
};
