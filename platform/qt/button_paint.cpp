/*
 * Paints a button as two blits: a bevel face from ButtonFaceCache, then the caption's image from
 * FontCache, centred on top. Whether the button is enabled, down or focused chooses the face; the
 * first two also steer the caption's colour and shift.
 */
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
  // Disabled stands alone, so a disabled button shows neither pressed nor focused and needs just
  // one face per size and ratio.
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
  // The caption from the font cache, drawn once into an image: a caption is
  // painted again whenever the button changes, and Start changes every game.
  FontCache::Entry& entry = FontCache::For(canvas.Font());
  FontCache::Text& laid = entry.Layout(Caption());
  const QColor colour = QApplication::palette().color(
      enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
  const QPixmap& image = entry.Image(laid, colour, painter.device()->devicePixelRatio());
  // Whole pixels: a 75 wide button with a 30 wide caption gives (75 - 30) / 2 = 22. A much wider
  // caption gets a negative x and overhangs both sides.
  const int x = textArea.left() + (textArea.width() - laid.width) / 2;
  const int y = textArea.top() + (textArea.height() - entry.lineHeight) / 2;
  painter.drawPixmap(laid.imageArea.topLeft() + QPoint(x, y), image);
}
