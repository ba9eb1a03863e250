// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/brush.h"
#include "platform/font.h"
#include "platform/paint_backend.h"
#include "platform/rect.h"

// Draws on the surface being painted, in the coordinates of the control
// being painted, clipped to the part of it that is being painted.
class TCanvas {
 public:
  // `clip` in the back end's coordinates, which are the canvas's until the
  // form's paint walk places it on a control.
  TCanvas(PaintBackend& backend, const TRect& clip) : backend_(backend), clip_(clip) {}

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
  TRect ClipRect() const { return clip_.Offset(-originLeft_, -originTop_); }
  // A dotted outline just inside `rect` that inverts what is under it, the
  // way focus marks are drawn.
  void DrawFocusRect(const TRect& rect);

  // The running style's push button over `rect`, its caption centred.
  void DrawButton(const TRect& rect, ButtonLook look, const std::string& caption);
  void DrawBevel(const TRect& rect, Bevel bevel);

  // Where the paint walk puts the canvas: the control's top-left corner and
  // the part of it to paint, both in the back end's coordinates.
  void Place(int left, int top, const TRect& clip);

  // While fills are held, a fill waits until something else is drawn, and
  // is dropped when the next fill covers it: a grid fills each cell before
  // its handler fills it again, and once more under a text.
  void HoldFills();
  // Draws the fill that waits, and draws fills at once from then on.
  void ReleaseFills();

 private:
  TRect ToBackend(const TRect& rect) const { return rect.Offset(originLeft_, originTop_); }
  void DrawHeldFill();
  PaintBackend& backend_;
  TRect clip_;
  int originLeft_ = 0;
  int originTop_ = 0;
  TBrush brush_;
  TFont font_;
  bool holdingFills_ = false;
  // The fill that waits, in the back end's coordinates; empty for none.
  TRect heldFill_;
  TColor heldColor_ = 0;
};
