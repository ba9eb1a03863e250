// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QtGlobal>
#include <unordered_map>

class QStyle;

// Push button faces drawn once by the running style and kept as pixmaps, one
// per size, state and device pixel ratio: many buttons of one size then
// paint as as many blits.
class ButtonFaceCache {
 public:
  enum State : unsigned { Normal = 0, Down = 1, Focused = 2, Disabled = 4 };

  // The face of a width × height button, in logical pixels, rendered for the
  // device pixel ratio.
  static const QPixmap& Face(int width, int height, unsigned state, qreal ratio);

 private:
  struct Key {
    int width;
    int height;
    unsigned state;
    qreal ratio;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  static ButtonFaceCache& Instance();
  static void Release();
  static QPixmap Render(const Key& key);

  // The faces belong to one style and palette; a change of either redraws.
  const QStyle* style_ = nullptr;
  qint64 palette_ = 0;
  std::unordered_map<Key, QPixmap, KeyHash> faces_;
};
