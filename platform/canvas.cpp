// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas.h"

// Shifts a control's coordinates by the origin, limits them to the clip set here and passes the
// drawing to the back end. While fills are held, one rectangle waits; other drawing flushes it
// first, so the order on the surface stays right. ReleaseFills has to follow HoldFills, or a fill
// still waiting is not drawn.
void TCanvas::Place(int left, int top, const TRect& clip) {
  originLeft_ = left;
  originTop_ = top;
  clip_ = clip;
}

void TCanvas::FillRect(const TRect& rect) {
  const TRect area = ToBackend(rect).Intersection(clip_);
  if (area.IsEmpty()) {
    return;
  }
  if (!holdingFills_) {
    backend_.FillRect(area, brush_.Color());
    return;
  }
  // With (0,0)-(16,16) waiting, a fill of (0,0)-(20,16) replaces it undrawn, but one of
  // (4,4)-(8,8) sends it out first.
  if (!area.Contains(heldFill_)) {
    DrawHeldFill();
  }
  heldFill_ = area;
  // The colour is kept too, as the brush may change before the flush.
  heldColor_ = brush_.Color();
}

void TCanvas::HoldFills() {
  holdingFills_ = true;
}

void TCanvas::ReleaseFills() {
  DrawHeldFill();
  holdingFills_ = false;
}

void TCanvas::DrawHeldFill() {
  if (!heldFill_.IsEmpty()) {
    backend_.FillRect(heldFill_, heldColor_);
    heldFill_ = {};
  }
}

int TCanvas::TextWidth(const std::string& text) {
  return backend_.TextWidth(font_, text);
}

int TCanvas::TextHeight(const std::string& text) {
  // A line's height in the font, whatever the line holds.
  (void)text;
  return backend_.TextHeight(font_);
}

void TCanvas::TextRect(const TRect& clip, int x, int y, const std::string& text) {
  FillRect(clip);
  const TRect area = ToBackend(clip).Intersection(clip_);
  if (text.empty() || area.IsEmpty()) {
    return;
  }
  // The background may still be waiting, and drawn later it would cover the text.
  DrawHeldFill();
  backend_.DrawText(x + originLeft_, y + originTop_, text, font_, area);
}

void TCanvas::DrawFocusRect(const TRect& rect) {
  if (rect.Width() >= 1 && rect.Height() >= 1) {
    DrawHeldFill();
    backend_.DrawFocusRect(ToBackend(rect), clip_);
  }
}

void TCanvas::DrawButton(const TRect& rect, ButtonLook look, const std::string& caption) {
  if (ToBackend(rect).Intersects(clip_)) {
    DrawHeldFill();
    backend_.DrawButton(ToBackend(rect), look, caption, font_, clip_);
  }
}

void TCanvas::DrawBevel(const TRect& rect, Bevel bevel) {
  const TRect area = ToBackend(rect);
  // Nothing to draw when what is painted lies within the edge.
  const int edge = bevel == Bevel::Sunken ? 2 : 1;
  // A sunken 20 x 20 bevel at the origin leaves (2,2)-(18,18) inside, so a clip within that needs
  // no call.
  const TRect within{area.Left + edge, area.Top + edge, area.Right - edge, area.Bottom - edge};
  if (area.Intersects(clip_) && !within.Contains(clip_)) {
    DrawHeldFill();
    backend_.DrawBevel(area, bevel, clip_);
  }
}
