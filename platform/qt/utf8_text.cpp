// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/utf8_text.h"

#include <QString>

// Walks a copy by UTF-16 units, stepping over each surrogate pair whole, and replaces lone halves
// before converting to UTF-8.
std::string Utf8Text(const QString& text) {
  QString whole = text;
  for (qsizetype i = 0; i < whole.size(); ++i) {
    if (whole[i].isHighSurrogate() && i + 1 < whole.size() && whole[i + 1].isLowSurrogate()) {
      ++i;
    } else if (whole[i].isSurrogate()) {
      whole[i] = QChar::ReplacementCharacter;
    }
  }
  return whole.toStdString();
}
