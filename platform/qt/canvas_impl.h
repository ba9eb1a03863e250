#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/font.h"

QColor ToQColor(TColor color);
inline QRect ToQRect(const TRect& r) {
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// What a TCanvas draws on: the painter of the surface being painted, already
// translated to the control's origin and clipped to it.
struct TCanvas::Impl {
  QPainter& painter;
  // The system colour last filled with, converted: a pass over a board
  // fills with the window colour a thousand times, and each conversion is a
  // look into a copy of the palette. Plain colours convert for nothing.
  bool hasSystemFill = false;
  TColor systemFill = 0;
  QColor systemQFill = {};

  QColor FillColor(TColor color) {
    if ((color & clSystemColor) == 0) {
      return ToQColor(color);
    }
    if (!hasSystemFill || color != systemFill) {
      hasSystemFill = true;
      systemFill = color;
      systemQFill = ToQColor(color);
    }
    return systemQFill;
  }
};

// The Qt font for a platform font; its height is a pixel size.
QFont ToQFont(const TFont& font);
