#pragma once

#include <string>

#include "platform/brush.h"
#include "platform/font.h"
#include "platform/rect.h"

// Draws on the surface being painted, in the coordinates of the control
// being painted.
class TCanvas {
 public:
  struct Impl;
  explicit TCanvas(Impl& impl) : impl_(impl) {}

  TBrush& Brush() { return brush_; }
  TFont& Font() { return font_; }

  // Fills with the brush colour; right and bottom edges exclusive.
  void FillRect(const TRect& rect);
  int TextWidth(const std::string& text);
  int TextHeight(const std::string& text);
  // Fills `clip` with the brush colour, then draws the text in the font with
  // its top-left corner at (x, y), clipped to `clip`.
  void TextRect(const TRect& clip, int x, int y, const std::string& text);

  // The part of the surface that is being painted, in the control's
  // coordinates: what a control needs to paint only what is dirty.
  TRect ClipRect() const;
  // A dotted outline just inside `rect` that inverts what is under it, the
  // way focus marks are drawn.
  void DrawFocusRect(const TRect& rect);

  Impl& Internals() const { return impl_; }

 private:
  Impl& impl_;
  TBrush brush_;
  TFont font_;
};
