// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/color.h"
#include "platform/font.h"
#include "platform/rect.h"

// How a push button's face is drawn.
struct ButtonLook {
  bool down = false;
  bool focused = false;
  bool enabled = true;
};

enum class Bevel {
  // One pixel, light along the top and left, dark along the bottom and right.
  Raised,
  // Two pixels, dark along the top and left: a sunken edge.
  Sunken,
};

// What a canvas paints with: the surface being painted, in the coordinates
// of the form's client area. Nothing is drawn outside the `clip` given; a
// rectangle to fill lies inside it already.
class PaintBackend {
 public:
  virtual ~PaintBackend() = default;

  // Right and bottom edges exclusive.
  virtual void FillRect(const TRect& rect, TColor color) = 0;
  virtual int TextWidth(const TFont& font, const std::string& text) = 0;
  virtual int TextHeight(const TFont& font) = 0;
  // The text in the font and its colour, its top-left corner at (x, y), over
  // what is there.
  virtual void DrawText(int x, int y, const std::string& text, const TFont& font,
                        const TRect& clip) = 0;
  // The running style's push button filling `bounds`, the caption centred.
  virtual void DrawButton(const TRect& bounds, ButtonLook look, const std::string& caption,
                          const TFont& font, const TRect& clip) = 0;
  virtual void DrawBevel(const TRect& rect, Bevel bevel, const TRect& clip) = 0;
  // A dotted outline just inside `rect` that inverts what is under it.
  virtual void DrawFocusRect(const TRect& rect, const TRect& clip) = 0;
};
