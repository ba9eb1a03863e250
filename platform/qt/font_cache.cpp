// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/font_cache.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_paint_backend.h"

namespace {

// Bounds for what the cache keeps; a program draws with a handful of fonts and
// short texts, so reaching them means something builds texts without end.
constexpr std::size_t kMaxFonts = 32;
constexpr std::size_t kMaxTextsPerFont = 1024;
constexpr std::size_t kMaxImagesPerText = 16;

FontCache* instance = nullptr;

bool SameFace(const FontCache::Entry& entry, const TFont& font) {
  return entry.height == font.Height() && entry.bold == font.Bold() && entry.name == font.Name();
}

// A face the system lacks is asked for by the name of the one Qt puts in
// its place: otherwise Qt searches the system's fonts for a stand-in again
// for every script a text is in, the first of them while the window opens.
QFont InstalledFace(const TFont& font) {
  QFont qfont = ToQFont(font);
  qfont.setFamily(QFontInfo(qfont).family());
  return qfont;
}

}  // namespace

FontCache::Entry::Entry(const TFont& source, const QFont& qfont)
    : name(source.Name()),
      height(source.Height()),
      bold(source.Bold()),
      font(qfont),
      metrics(qfont),
      ascent(metrics.ascent()),
      lineHeight(metrics.height()) {}

FontCache::Text& FontCache::Entry::Layout(const std::string& text) {
  const auto found = texts_.find(text);
  if (found != texts_.end()) {
    return found->second;
  }
  if (texts_.size() >= kMaxTextsPerFont) {
    texts_.clear();
  }
  const QString qtext = QString::fromStdString(text);
  Text laid;
  laid.layout.setText(qtext);
  laid.layout.setTextFormat(Qt::PlainText);
  laid.layout.prepare(QTransform(), font);
  laid.width = metrics.horizontalAdvance(qtext);
  laid.ink = metrics.boundingRect(qtext).translated(0, ascent);
  laid.imageArea = laid.ink.adjusted(-1, -1, 1, 1);
  return texts_.emplace(text, std::move(laid)).first->second;
}

const QPixmap& FontCache::Entry::Image(Text& text, const QColor& colour, qreal ratio) const {
  const QRgb rgba = colour.rgba();
  for (const Text::Image& image : text.images) {
    if (image.colour == rgba && image.ratio == ratio) {
      return image.pixmap;
    }
  }
  if (text.images.size() >= kMaxImagesPerText) {
    text.images.clear();
  }
  const QRect area = text.imageArea;
  QPixmap pixmap(std::max(1, static_cast<int>(std::ceil(area.width() * ratio))),
                 std::max(1, static_cast<int>(std::ceil(area.height() * ratio))));
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawStaticText(-area.left(), -area.top(), text.layout);
  painter.end();
  text.images.push_back({rgba, ratio, std::move(pixmap)});
  return text.images.back().pixmap;
}

FontCache& FontCache::Instance() {
  if (instance == nullptr) {
    instance = new FontCache;
    // Fonts must go before the application object that owns the font engines.
    qAddPostRoutine(&FontCache::Release);
  }
  return *instance;
}

void FontCache::Release() {
  delete instance;
  instance = nullptr;
}

FontCache::Entry& FontCache::For(const TFont& font) {
  FontCache& cache = Instance();
  if (cache.last_ != nullptr && SameFace(*cache.last_, font)) {
    return *cache.last_;
  }
  for (const auto& entry : cache.entries_) {
    if (SameFace(*entry, font)) {
      cache.last_ = entry.get();
      return *entry;
    }
  }
  if (cache.entries_.size() >= kMaxFonts) {
    cache.entries_.clear();
  }
  cache.entries_.push_back(std::make_unique<Entry>(font, InstalledFace(font)));
  cache.last_ = cache.entries_.back().get();
  return *cache.last_;
}
