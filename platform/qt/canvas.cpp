#include <QFontMetrics>
#include <QString>

#include "platform/canvas.h"
#include "platform/qt/canvas_impl.h"

namespace {

QRect ToQRect(const TRect& r) {
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

}  // namespace

void TCanvas::FillRect(const TRect& rect) {
  if (!rect.IsEmpty()) {
    impl_.painter.fillRect(ToQRect(rect), ToQColor(brush_.Color()));
  }
}

int TCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(ToQFont(font_)).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string& text) {
  (void)text;
  return QFontMetrics(ToQFont(font_)).height();
}

void TCanvas::TextRect(const TRect& clip, int x, int y, const std::string& text) {
  QPainter& p = impl_.painter;
  FillRect(clip);
  p.save();
  p.setClipRect(ToQRect(clip), Qt::IntersectClip);
  const QFont font = ToQFont(font_);
  p.setFont(font);
  p.setPen(ToQColor(font_.Color()));
  p.drawText(x, y + QFontMetrics(font).ascent(), QString::fromStdString(text));
  p.restore();
}
