// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/paint_backend.h"

// A paint back end that draws nothing and writes down every call, with what
// it was given, in the surface's coordinates. Text measures as in
// FakeFormHost.
class RecordingPaintBackend : public PaintBackend {
 public:
  void FillRect(const TRect& rect, TColor color) override;
  int TextWidth(const TFont& font, const std::string& text) override;
  int TextHeight(const TFont& font) override;
  void DrawText(int x, int y, const std::string& text, const TFont& font,
                const TRect& clip) override;
  void DrawButton(const TRect& bounds, ButtonLook look, const std::string& caption,
                  const TFont& font, const TRect& clip) override;
  void DrawBevel(const TRect& rect, Bevel bevel, const TRect& clip) override;
  void DrawFocusRect(const TRect& rect, const TRect& clip) override;

  // "fill 0,0,10,10 ff" (colour in hex), "text 2,3 'B' 0,0,20,20" (the
  // clip last), "button 0,0,20,20 down focused disabled 0,0,20,20",
  // "raised 0,0,8,8 0,0,8,8", "sunken ...", "focus ...".
  std::vector<std::string> calls;
};

// "left,top,right,bottom".
std::string RectText(const TRect& rect);
