/*
 * Translates platform colours and fonts into their Qt counterparts, looking system colours up in
 * the application's current palette on each call.
 */
#include <QApplication>
#include <QPalette>

#include "platform/color.h"
#include "platform/qt/canvas_impl.h"

namespace {

// Entries come from the Active group even while the window is inactive; only grey text reads the
// Disabled group. A system colour without a case here becomes black.
QColor SystemColor(TColor color) {
  const QPalette palette = QApplication::palette();
  switch (color) {
    case clBtnFace:
      return palette.color(QPalette::Active, QPalette::Button);
    case clWindow:
      return palette.color(QPalette::Active, QPalette::Base);
    case clWindowText:
      return palette.color(QPalette::Active, QPalette::Text);
    case clHighlight:
      return palette.color(QPalette::Active, QPalette::Highlight);
    case clHighlightText:
      return palette.color(QPalette::Active, QPalette::HighlightedText);
    case clBtnText:
      return palette.color(QPalette::Active, QPalette::ButtonText);
    case clGrayText:
      return palette.color(QPalette::Disabled, QPalette::Text);
    default:
      return Qt::black;
  }
}

}  // namespace

QColor ToQColor(TColor color) {
  if (color & clSystemColor) {
    return SystemColor(color);
  }
  // Red sits in the lowest byte: 0xC08040 gives red 64, green 128 and blue 192.
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor ColorToRGB(TColor color) {
  const QColor c = ToQColor(color);
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

QFont ToQFont(const TFont& font) {
  QFont result(QString::fromStdString(font.Name()));
  result.setStyleHint(QFont::SansSerif);
  // The sign of the height is dropped, so -13 and 13 both give 13 pixels.
  result.setPixelSize(font.Height() < 0 ? -font.Height() : font.Height());
  result.setBold(font.Bold());
  return result;
}
