// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

// A rectangle whose right and bottom edges are exclusive.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  // Edges the wrong way round count as empty too, which is what Intersection gives for rectangles
  // that lie apart.
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  // Strict, so rectangles that only touch do not meet: 0..10 and 10..20 compare 10 < 10. An empty
  // one meets nothing.
  bool Intersects(const TRect& o) const {
    return std::max(Left, o.Left) < std::min(Right, o.Right) &&
           std::max(Top, o.Top) < std::min(Bottom, o.Bottom);
  }
  // Not zeroed when the two lie apart: 0..10 and 20..30 give Left 20, Right 10, a width of -10.
  // Ask IsEmpty before using the size.
  TRect Intersection(const TRect& o) const {
    return {std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
            std::min(Bottom, o.Bottom)};
  }
  bool Contains(const TRect& o) const {
    return o.Left >= Left && o.Top >= Top && o.Right <= Right && o.Bottom <= Bottom;
  }
  // The smallest rectangle that holds both; an empty one adds nothing.
  TRect Union(const TRect& o) const {
    if (IsEmpty()) {
      return o;
    }
    if (o.IsEmpty()) {
      return *this;
    }
    return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right),
            std::max(Bottom, o.Bottom)};
  }
  TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  bool operator==(const TRect&) const = default;
};
