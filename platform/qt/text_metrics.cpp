/*
 * Measures through the font cache's layouts, so sizes match what QtPaintBackend reports while
 * painting.
 */
#include "platform/qt/text_metrics.h"

#include "platform/qt/font_cache.h"

int TextWidthInFont(const TFont& font, const std::string& text) {
  return FontCache::For(font).Layout(text).width;
}

int TextHeightInFont(const TFont& font) {
  return FontCache::For(font).lineHeight;
}
