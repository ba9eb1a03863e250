// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/design.h"

// Adapts one window to the Design interface, so that steps written against Design can drive it.
// The window is held by reference and must outlive the adapter.
class PeerWindow;

// The conventional window, driven by the same steps as the game's.
class PeerDesign : public Design {
 public:
  explicit PeerDesign(PeerWindow& window) : window_(window) {}

  QWidget& Window() const override;
  void SetFields(const std::string& size, const std::string& mines) override;
  QPoint StartCentre() const override;
  // In the window's coordinates; the result can lie outside the visible board area.
  QPoint CellCorner(int col, int row) const override;
  QRect BoardArea() const override;
  bool StartEnabled() const override;
  int Cols() const override;
  int Rows() const override;
  std::uint8_t Value(int col, int row) const override;
  bool Covered(int col, int row) const override;

 private:
  PeerWindow& window_;
};
