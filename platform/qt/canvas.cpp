#include <QPaintDevice>
#include <QPaintEngine>

#include "platform/canvas.h"
#include "platform/qt/canvas_impl.h"
#include "platform/qt/font_cache.h"

namespace {

bool Inside(const QRect& inner, const TRect& outer) {
  return inner.left() >= outer.Left && inner.top() >= outer.Top && inner.right() < outer.Right &&
         inner.bottom() < outer.Bottom;
}

}  // namespace

void TCanvas::FillRect(const TRect& rect) {
  if (!rect.IsEmpty()) {
    impl_.painter.fillRect(ToQRect(rect), impl_.FillColor(brush_.Color()));
  }
}

int TCanvas::TextWidth(const std::string& text) {
  return FontCache::For(font_).Layout(text).width;
}

int TCanvas::TextHeight(const std::string& text) {
  (void)text;
  return FontCache::For(font_).lineHeight;
}

void TCanvas::TextRect(const TRect& clip, int x, int y, const std::string& text) {
  FillRect(clip);
  if (text.empty() || clip.IsEmpty()) {
    return;
  }
  FontCache::Entry& entry = FontCache::For(font_);
  FontCache::Text& laid = entry.Layout(text);
  QPainter& p = impl_.painter;
  // A cell paints the same few texts again and again: each is drawn once
  // into an image and blitted from then on.
  const QPixmap& image = entry.Image(laid, ToQColor(font_.Color()), p.device()->devicePixelRatio());
  const QRect area = laid.imageArea.translated(x, y);
  // Most texts lie well inside their rectangle; clipping costs a painter
  // state save, so it is only done when some pixel would fall outside.
  if (Inside(area, clip)) {
    p.drawPixmap(area.topLeft(), image);
    return;
  }
  p.save();
  p.setClipRect(ToQRect(clip), Qt::IntersectClip);
  p.drawPixmap(area.topLeft(), image);
  p.restore();
}

TRect TCanvas::ClipRect() const {
  const QPainter& p = impl_.painter;
  QRect area;
  if (p.hasClipping()) {
    area = p.clipBoundingRect().toAlignedRect();
  } else {
    const QPaintDevice* device = p.device();
    const qreal ratio = device->devicePixelRatio();
    const QRectF whole(0, 0, device->width() / ratio, device->height() / ratio);
    area = p.worldTransform().inverted().mapRect(whole).toAlignedRect();
  }
  return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

void TCanvas::DrawFocusRect(const TRect& rect) {
  if (rect.Width() < 1 || rect.Height() < 1) {
    return;
  }
  QPainter& p = impl_.painter;
  p.save();
  // Inverting the pixels keeps the dots visible on any cell colour, as the
  // native focus mark does.
  QColor color = Qt::black;
  if (p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    color = Qt::white;
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  // Every other pixel of the outline, in a checkerboard that starts at the
  // top-left corner; each pixel is drawn once, as inverting twice undoes it.
  const int parity = (rect.Left + rect.Top) & 1;
  const auto dot = [&](int x, int y) {
    if (((x + y) & 1) == parity) {
      p.fillRect(x, y, 1, 1, color);
    }
  };
  const int right = rect.Right - 1;
  const int bottom = rect.Bottom - 1;
  for (int x = rect.Left; x <= right; ++x) {
    dot(x, rect.Top);
    if (bottom > rect.Top) {
      dot(x, bottom);
    }
  }
  for (int y = rect.Top + 1; y < bottom; ++y) {
    dot(rect.Left, y);
    if (right > rect.Left) {
      dot(right, y);
    }
  }
  p.restore();
}
