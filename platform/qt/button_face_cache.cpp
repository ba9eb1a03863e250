// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/button_face_cache.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <cmath>
#include <functional>

namespace {

// Sizes of buttons in use are few; more than this means sizes without end.
constexpr std::size_t kMaxFaces = 256;

// Null until the first Instance() call and again after Release(), so a later call would build a
// new cache and register its cleanup anew.
ButtonFaceCache* instance = nullptr;

}  // namespace

// Mixes the same four fields that equality compares, so equal keys hash alike. Multiplying between
// fields makes their order count: 20 × 30 and 30 × 20 generally land apart.
std::size_t ButtonFaceCache::KeyHash::operator()(const Key& key) const {
  std::size_t h = std::hash<int>()(key.width);
  h = h * 31 + std::hash<int>()(key.height);
  h = h * 31 + std::hash<unsigned>()(key.state);
  return h * 31 + std::hash<qreal>()(key.ratio);
}

ButtonFaceCache& ButtonFaceCache::Instance() {
  if (instance == nullptr) {
    instance = new ButtonFaceCache;
    // Pixmaps must go before the application object.
    qAddPostRoutine(&ButtonFaceCache::Release);
  }
  return *instance;
}

void ButtonFaceCache::Release() {
  delete instance;
  instance = nullptr;
}

// The reference points into the map. Adding other faces leaves it valid, but a call that clears
// the map does not, so use or copy the pixmap before asking for another.
const QPixmap& ButtonFaceCache::Face(int width, int height, unsigned state, qreal ratio) {
  ButtonFaceCache& cache = Instance();
  const QStyle* style = QApplication::style();
  const qint64 palette = QApplication::palette().cacheKey();
  // Checked before the lookup: once 256 faces are stored, the next call starts afresh, whichever
  // face it asks for.
  if (style != cache.style_ || palette != cache.palette_ || cache.faces_.size() >= kMaxFaces) {
    cache.faces_.clear();
    cache.style_ = style;
    cache.palette_ = palette;
  }
  const Key key{width, height, state, ratio};
  const auto found = cache.faces_.find(key);
  if (found != cache.faces_.end()) {
    return found->second;
  }
  return cache.faces_.emplace(key, Render(key)).first->second;
}

QPixmap ButtonFaceCache::Render(const Key& key) {
  // Rounded up so that a fraction of a pixel still has room: 75 logical pixels at ratio 1.5 make
  // 112.5, hence 113. The minimum of 1 gives the painter a real pixmap even for an empty size.
  QPixmap face(std::max(1, static_cast<int>(std::ceil(key.width * key.ratio))),
               std::max(1, static_cast<int>(std::ceil(key.height * key.ratio))));
  // Set before the painter opens, so the style draws in logical pixels.
  face.setDevicePixelRatio(key.ratio);
  // A new pixmap's contents are undefined; what the style leaves unpainted must let the background
  // through.
  face.fill(Qt::transparent);

  QStyle* style = QApplication::style();
  QStyleOptionButton option;
  option.rect = QRect(0, 0, key.width, key.height);
  option.palette = QApplication::palette();
  option.state = (key.state & Down) != 0 ? QStyle::State_Sunken : QStyle::State_Raised;
  if ((key.state & Disabled) == 0) {
    option.state |= QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Active);
  } else {
    option.palette.setCurrentColorGroup(QPalette::Disabled);
  }
  if ((key.state & Focused) != 0) {
    // The focus mark is what the keyboard user follows, so it is always shown.
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
  }

  QPainter painter(&face);
  style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, nullptr);
  if ((key.state & Focused) != 0) {
    QStyleOptionFocusRect focus;
    // Copies just the part both option types share, such as state and palette; the rectangle is
    // then replaced by the style's focus area.
    focus.QStyleOption::operator=(option);
    focus.rect = style->subElementRect(QStyle::SE_PushButtonFocusRect, &option, nullptr);
    focus.backgroundColor = option.palette.color(QPalette::Button);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, nullptr);
  }
  return face;
}
