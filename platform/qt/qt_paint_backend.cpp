// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_paint_backend.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPalette>
#include <QStyle>

#include "platform/qt/button_face_cache.h"
#include "platform/qt/font_cache.h"

namespace {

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

bool Inside(const QRect& inner, const TRect& outer) {
  return inner.left() >= outer.Left && inner.top() >= outer.Top && inner.right() < outer.Right &&
         inner.bottom() < outer.Bottom;
}

}  // namespace

QColor ToQColor(TColor color) {
  if ((color & clSystemColor) != 0) {
    return SystemColor(color);
  }
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QFont ToQFont(const TFont& font) {
  QFont result(QString::fromStdString(font.Name()));
  result.setStyleHint(QFont::SansSerif);
  result.setPixelSize(font.Height() < 0 ? -font.Height() : font.Height());
  result.setBold(font.Bold());
  return result;
}

QtPaintBackend::QtPaintBackend(QPainter& painter)
    : painter_(painter), ratio_(painter.device()->devicePixelRatio()) {}

QColor QtPaintBackend::FillColor(TColor color) {
  if ((color & clSystemColor) == 0) {
    return ToQColor(color);
  }
  if (!hasSystemFill_ || color != systemFill_) {
    hasSystemFill_ = true;
    systemFill_ = color;
    systemQFill_ = ToQColor(color);
  }
  return systemQFill_;
}

void QtPaintBackend::FillRect(const TRect& rect, TColor color) {
  painter_.fillRect(ToQRect(rect), FillColor(color));
}

int QtPaintBackend::TextWidth(const TFont& font, const std::string& text) {
  return FontCache::For(font).Layout(text).width;
}

int QtPaintBackend::TextHeight(const TFont& font) {
  return FontCache::For(font).lineHeight;
}

void QtPaintBackend::Blit(const QPoint& at, const QPixmap& pixmap, const TRect& clip) {
  const QRect area(at, pixmap.deviceIndependentSize().toSize());
  // Most images lie wholly inside what is painted; the rest are cut by a
  // source rectangle rather than a painter clip, which costs a state save.
  if (Inside(area, clip)) {
    painter_.drawPixmap(at, pixmap);
    return;
  }
  const QRect visible = area.intersected(ToQRect(clip));
  if (visible.isEmpty()) {
    return;
  }
  const QRect source = visible.translated(-at);
  painter_.drawPixmap(visible.topLeft(), pixmap,
                      QRectF(source.left() * ratio_, source.top() * ratio_, source.width() * ratio_,
                             source.height() * ratio_));
}

void QtPaintBackend::DrawText(int x, int y, const std::string& text, const TFont& font,
                              const TRect& clip) {
  // A cell paints the same few texts again and again: each is drawn once
  // into an image and blitted from then on.
  FontCache::Entry& entry = FontCache::For(font);
  FontCache::Text& laid = entry.Layout(text);
  const QPixmap& image = entry.Image(laid, FillColor(font.Color()), ratio_);
  Blit(laid.imageArea.topLeft() + QPoint(x, y), image, clip);
}

void QtPaintBackend::DrawButton(const TRect& bounds, ButtonLook look, const std::string& caption,
                                const TFont& font, const TRect& clip) {
  unsigned state = ButtonFaceCache::Normal;
  if (!look.enabled) {
    state = ButtonFaceCache::Disabled;
  } else {
    if (look.down) {
      state |= ButtonFaceCache::Down;
    }
    if (look.focused) {
      state |= ButtonFaceCache::Focused;
    }
  }
  Blit(QPoint(bounds.Left, bounds.Top),
       ButtonFaceCache::Face(bounds.Width(), bounds.Height(), state, ratio_), clip);
  if (caption.empty()) {
    return;
  }
  const QStyle* style = QApplication::style();
  QRect textArea = ToQRect(bounds);
  if (look.down && look.enabled) {
    textArea.translate(style->pixelMetric(QStyle::PM_ButtonShiftHorizontal),
                       style->pixelMetric(QStyle::PM_ButtonShiftVertical));
  }
  // The caption as an image from the font cache: a caption is painted again
  // whenever the button changes, and Start changes every game.
  FontCache::Entry& entry = FontCache::For(font);
  FontCache::Text& laid = entry.Layout(caption);
  const QColor colour = QApplication::palette().color(
      look.enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
  const QPixmap& image = entry.Image(laid, colour, ratio_);
  const int x = textArea.left() + (textArea.width() - laid.width) / 2;
  const int y = textArea.top() + (textArea.height() - entry.lineHeight) / 2;
  Blit(laid.imageArea.topLeft() + QPoint(x, y), image, clip);
}

void QtPaintBackend::DrawBevel(const TRect& rect, Bevel bevel, const TRect& clip) {
  const QPalette palette = QApplication::palette();
  const QRect area = ToQRect(rect);
  const bool clipped = !Inside(area, clip);
  if (clipped) {
    painter_.save();
    painter_.setClipRect(ToQRect(clip), Qt::IntersectClip);
  }
  if (bevel == Bevel::Sunken) {
    qDrawWinPanel(&painter_, area, palette, true, nullptr);
  } else if (area.width() >= 2 && area.height() >= 2) {
    // Light along the top and left, dark along the bottom and right, which
    // own the corners they share.
    const QColor light = palette.color(QPalette::Active, QPalette::Light);
    const QColor dark = palette.color(QPalette::Active, QPalette::Dark);
    painter_.fillRect(area.left(), area.top(), area.width() - 1, 1, light);
    painter_.fillRect(area.left(), area.top(), 1, area.height() - 1, light);
    painter_.fillRect(area.left(), area.bottom(), area.width(), 1, dark);
    painter_.fillRect(area.right(), area.top(), 1, area.height(), dark);
  }
  if (clipped) {
    painter_.restore();
  }
}

void QtPaintBackend::DrawFocusRect(const TRect& rect, const TRect& clip) {
  painter_.save();
  // Inverting the pixels keeps the dots visible on any cell colour, as the
  // native focus mark does.
  QColor color = Qt::black;
  if (painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
    painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    color = Qt::white;
  }
  painter_.setRenderHint(QPainter::Antialiasing, false);
  // Every other pixel of the outline, in a checkerboard that starts at the
  // top-left corner; each pixel is drawn once, as inverting twice undoes it.
  const int parity = (rect.Left + rect.Top) & 1;
  const auto dot = [&](int x, int y) {
    if (((x + y) & 1) == parity && clip.Contains(x, y)) {
      painter_.fillRect(x, y, 1, 1, color);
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
  painter_.restore();
}
