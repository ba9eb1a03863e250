// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/recording_paint_backend.h"

#include <cstdio>

// Each drawing call becomes one line of text at the end of calls, so a test can compare a
// painting's steps and their order. RectText writes the rectangles, and the clip comes last where
// a call has one. Fonts are ignored, so neither the lines nor the measures depend on them.
std::string RectText(const TRect& rect) {
  return std::to_string(rect.Left) + "," + std::to_string(rect.Top) + "," +
         std::to_string(rect.Right) + "," + std::to_string(rect.Bottom);
}

void RecordingPaintBackend::FillRect(const TRect& rect, TColor color) {
  char hex[16];
  // The number has no prefix or leading zeros: 0x00FF00 is written as ff00.
  std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(color));
  calls.push_back("fill " + RectText(rect) + " " + hex);
}

int RecordingPaintBackend::TextWidth(const TFont& font, const std::string& text) {
  (void)font;
  // size() counts bytes: "abc" is 21 wide, and a single letter of two UTF-8 bytes is 14.
  return 7 * static_cast<int>(text.size());
}

int RecordingPaintBackend::TextHeight(const TFont& font) {
  (void)font;
  return 13;
}

void RecordingPaintBackend::DrawText(int x, int y, const std::string& text, const TFont& font,
                                     const TRect& clip) {
  (void)font;
  calls.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " '" + text + "' " +
                  RectText(clip));
}

void RecordingPaintBackend::DrawButton(const TRect& bounds, ButtonLook look,
                                       const std::string& caption, const TFont& font,
                                       const TRect& clip) {
  (void)font;
  std::string call = "button " + RectText(bounds);
  // Caption and state words appear just where they apply. A raised, enabled button without focus
  // or caption reads "button 0,0,20,20 0,0,20,20".
  if (!caption.empty()) {
    call += " '" + caption + "'";
  }
  if (look.down) {
    call += " down";
  }
  if (look.focused) {
    call += " focused";
  }
  if (!look.enabled) {
    call += " disabled";
  }
  calls.push_back(call + " " + RectText(clip));
}

void RecordingPaintBackend::DrawBevel(const TRect& rect, Bevel bevel, const TRect& clip) {
  // The std::string makes the + signs join text; two bare literals can't be added.
  calls.push_back(std::string(bevel == Bevel::Raised ? "raised " : "sunken ") + RectText(rect) +
                  " " + RectText(clip));
}

void RecordingPaintBackend::DrawFocusRect(const TRect& rect, const TRect& clip) {
  calls.push_back("focus " + RectText(rect) + " " + RectText(clip));
}
