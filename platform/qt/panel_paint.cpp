#include <qdrawutil.h>
#include <QApplication>
#include <QPalette>

#include "platform/panel.h"
#include "platform/qt/canvas_impl.h"

void TPanel::Paint(TCanvas& canvas) {
  QPainter& painter = canvas.Internals().painter;
  const QPalette palette = QApplication::palette();
  QRect area(0, 0, Width(), Height());
  painter.fillRect(area, ToQColor(Color()));
  if (borderStyle_ == bsSingle) {
    qDrawWinPanel(&painter, area, palette, true, nullptr);
    area.adjust(ClientOffset(), ClientOffset(), -ClientOffset(), -ClientOffset());
  }
  if (area.width() < 2 || area.height() < 2) {
    return;
  }
  // The raised bevel: light along the top and left, dark along the bottom
  // and right, which own the corners they share.
  const QColor light = palette.color(QPalette::Active, QPalette::Light);
  const QColor dark = palette.color(QPalette::Active, QPalette::Dark);
  painter.fillRect(area.left(), area.top(), area.width() - 1, 1, light);
  painter.fillRect(area.left(), area.top(), 1, area.height() - 1, light);
  painter.fillRect(area.left(), area.bottom(), area.width(), 1, dark);
  painter.fillRect(area.right(), area.top(), 1, area.height(), dark);
}
