#include "platform/qt/message_fit.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <algorithm>

namespace {

struct Room {
  QFontMetrics metrics;
  int lineWidth;
  int maxLines;
};

// The lines the box's label needs, wrapping at spaces and line breaks as it
// does; a word wider than a line needs more than the box can give.
bool Fits(const QString& text, const Room& room) {
  const int space = room.metrics.horizontalAdvance(QLatin1Char(' '));
  int lines = 0;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    ++lines;
    int used = 0;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
      const int width = room.metrics.horizontalAdvance(word);
      if (width > room.lineWidth) {
        return false;
      }
      if (used > 0 && used + space + width > room.lineWidth) {
        ++lines;
        used = 0;
      }
      used += (used > 0 ? space : 0) + width;
    }
    if (lines > room.maxLines) {
      return false;
    }
  }
  return true;
}

// Every word wider than a line loses its middle; the rest stays as it was.
QString ShortenWideWords(const QString& text, const Room& room) {
  QStringList paragraphs = text.split(QLatin1Char('\n'));
  for (QString& paragraph : paragraphs) {
    QStringList words = paragraph.split(QLatin1Char(' '));
    for (QString& word : words) {
      word = room.metrics.elidedText(word, Qt::ElideMiddle, room.lineWidth);
    }
    paragraph = words.join(QLatin1Char(' '));
  }
  return paragraphs.join(QLatin1Char('\n'));
}

}  // namespace

void FitTextOnScreen(QMessageBox& box) {
  const QScreen* screen = box.screen();
  if (screen == nullptr) {
    return;
  }
  const QRect area = screen->availableGeometry();
  const QFontMetrics metrics(box.font());
  const Room room{metrics, area.width() / 2,
                  std::max(1, area.height() / 2 / metrics.lineSpacing())};
  QString text = box.text();
  if (Fits(text, room)) {
    return;
  }
  text = ShortenWideWords(text, room);
  if (!Fits(text, room)) {
    // Still too many lines: keep both ends, as much as half the lines hold.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int budget = room.lineWidth * std::max(1, room.maxLines / 2);
    text = ShortenWideWords(metrics.elidedText(text, Qt::ElideMiddle, budget), room);
  }
  box.setText(text);
}
