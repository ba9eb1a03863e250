#include <QApplication>
#include <QPaintDevice>
#include <QPalette>
#include <QStyle>

#include "platform/button.h"
#include "platform/qt/button_face_cache.h"
#include "platform/qt/canvas_impl.h"
#include "platform/qt/font_cache.h"

void TButton::Paint(TCanvas& canvas) {
  QPainter& painter = canvas.Internals().painter;
  const bool enabled = IsEnabledInTree();
  unsigned state = ButtonFaceCache::Normal;
  if (!enabled) {
    state = ButtonFaceCache::Disabled;
  } else {
    if (down_) {
      state |= ButtonFaceCache::Down;
    }
    if (Focused()) {
      state |= ButtonFaceCache::Focused;
    }
  }
  painter.drawPixmap(
      0, 0, ButtonFaceCache::Face(Width(), Height(), state, painter.device()->devicePixelRatio()));
  if (Caption().empty()) {
    return;
  }
  const QStyle* style = QApplication::style();
  QRect textArea(0, 0, Width(), Height());
  if (down_ && enabled) {
    textArea.translate(style->pixelMetric(QStyle::PM_ButtonShiftHorizontal),
                       style->pixelMetric(QStyle::PM_ButtonShiftVertical));
  }
  painter.setFont(FontCache::For(canvas.Font()).font);
  painter.setPen(QApplication::palette().color(enabled ? QPalette::Active : QPalette::Disabled,
                                               QPalette::ButtonText));
  painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine,
                   QString::fromStdString(Caption()));
}
