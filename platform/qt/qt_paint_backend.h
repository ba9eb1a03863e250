// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>

#include "platform/color.h"
#include "platform/font.h"
#include "platform/paint_backend.h"
#include "platform/rect.h"

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
inline QRect ToQRect(const TRect& r) {
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}
inline TRect ToTRect(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Paints through a QPainter whose coordinates are the form's client area:
// fills, texts blitted from the font cache's images, button faces from the
// face cache, bevels and focus marks in the running style's palette.
class QtPaintBackend : public PaintBackend {
 public:
  explicit QtPaintBackend(QPainter& painter);

  void FillRect(const TRect& rect, TColor color) override;
  int TextWidth(const TFont& font, const std::string& text) override;
  int TextHeight(const TFont& font) override;
  void DrawText(int x, int y, const std::string& text, const TFont& font,
                const TRect& clip) override;
  void DrawButton(const TRect& bounds, ButtonLook look, const std::string& caption,
                  const TFont& font, const TRect& clip) override;
  void DrawBevel(const TRect& rect, Bevel bevel, const TRect& clip) override;
  void DrawFocusRect(const TRect& rect, const TRect& clip) override;

 private:
  QColor FillColor(TColor color);
  // Draws the part of a pixmap placed at `at` that falls inside `clip`.
  void Blit(const QPoint& at, const QPixmap& pixmap, const TRect& clip);

  QPainter& painter_;
  qreal ratio_;
  // The system colour last filled with, converted: a pass over many
  // controls fills with the window colour again and again, and each
  // conversion is a look into a copy of the palette. Plain colours convert
  // for nothing.
  bool hasSystemFill_ = false;
  TColor systemFill_ = 0;
  QColor systemQFill_;
};
