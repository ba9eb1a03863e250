// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/color.h"

// The colour that fills rectangles and text backgrounds.
class TBrush {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }

 private:
  TColor color_ = clWhite;
};
