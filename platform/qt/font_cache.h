// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPixmap>
#include <QRect>
#include <QStaticText>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/font.h"

// The Qt font and its metrics for each platform font in use, and the laid-out
// texts drawn in it. A grid paints hundreds of short texts per frame;
// building a QFont and shaping the text for each would be most of the cost.
class FontCache {
 public:
  struct Text {
    QStaticText layout;
    int width = 0;
    // The pixels the text covers when drawn with its top-left corner at (0, 0).
    QRect ink;
    // Where the text's images lie, relative to the same corner: the ink with
    // a pixel of antialiasing around it.
    QRect imageArea;
    // The text drawn over transparency once per colour and device pixel
    // ratio, so that drawing it again is one blit.
    struct Image {
      QRgb colour;
      qreal ratio;
      QPixmap pixmap;
    };
    std::vector<Image> images;
  };

  struct Entry {
    Entry(const TFont& source, const QFont& qfont);
    // The text laid out once; later calls reuse it.
    Text& Layout(const std::string& text);
    // The laid-out text's image in a colour, at a device pixel ratio.
    const QPixmap& Image(Text& text, const QColor& colour, qreal ratio) const;

    std::string name;
    int height;
    bool bold;
    QFont font;
    QFontMetrics metrics;
    int ascent;
    int lineHeight;

   private:
    std::unordered_map<std::string, Text> texts_;
  };

  // The entry for a font's face, height and style; its colour plays no part.
  static Entry& For(const TFont& font);

 private:
  static FontCache& Instance();
  static void Release();
  Entry* last_ = nullptr;
  std::vector<std::unique_ptr<Entry>> entries_;
};
