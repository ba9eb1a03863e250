#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/font.h"

// What a TCanvas draws on: the painter of the surface being painted, already
// translated to the control's origin and clipped to it.
struct TCanvas::Impl {
  QPainter& painter;
};

QColor ToQColor(TColor color);
// The Qt font for a platform font; its height is a pixel size.
QFont ToQFont(const TFont& font);
