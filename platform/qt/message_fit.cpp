// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/message_fit.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

namespace {

struct Room {
  QFontMetrics metrics;
  int lineWidth;
  int height;
};

// Lays the text out as the box's label does, wrapping at white space; a run
// without white space wider than a line makes the layout wider than it.
bool Fits(const QString& text, const Room& room) {
  const QRect needed = room.metrics.boundingRect(QRect(0, 0, room.lineWidth, 1 << 24),
                                                 Qt::TextWordWrap | Qt::TextExpandTabs, text);
  return needed.width() <= room.lineWidth && needed.height() <= room.height;
}

// Every run without white space that is wider than a line loses its middle;
// the rest stays as it was.
QString ShortenWideWords(const QString& text, const Room& room) {
  QString result;
  QString word;
  const auto flush = [&] {
    result += room.metrics.horizontalAdvance(word) > room.lineWidth
                  ? room.metrics.elidedText(word, Qt::ElideMiddle, room.lineWidth)
                  : word;
    word.clear();
  };
  for (const QChar c : text) {
    if (c.isSpace()) {
      flush();
      result += c;
    } else {
      word += c;
    }
  }
  flush();
  return result;
}

// One line of `width`, both ends kept.
QString BothEnds(QString text, const Room& room, int width) {
  for (QChar& c : text) {
    if (c.isSpace()) {
      c = QLatin1Char(' ');
    }
  }
  return room.metrics.elidedText(text, Qt::ElideMiddle, width);
}

}  // namespace

void FitTextOnScreen(QMessageBox& box) {
  const QScreen* screen = box.screen();
  if (screen == nullptr) {
    return;
  }
  const QRect area = screen->availableGeometry();
  const Room room{QFontMetrics(box.font()), area.width() / 2, area.height() / 2};
  QString text = box.text();
  if (Fits(text, room)) {
    return;
  }
  text = ShortenWideWords(text, room);
  if (!Fits(text, room)) {
    // Still too many lines: as much of both ends as half of them hold.
    const int lines = std::max(1, room.height / room.metrics.lineSpacing() / 2);
    text = ShortenWideWords(BothEnds(text, room, room.lineWidth * lines), room);
  }
  if (!Fits(text, room)) {
    text = BothEnds(text, room, room.lineWidth);
  }
  box.setText(text);
}
