#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/rect.h"

class TControl;

// The controls of one container by where they lie: the plane is cut into
// square buckets, and each control is listed in the buckets its bounds
// meet. Finding what meets a small area then reads a few buckets instead of
// every child, which matters with ten thousand buttons on one panel.
class PlaceIndex {
 public:
  void Insert(TControl* control, const TRect& bounds);
  // `bounds` as they were given to Insert.
  void Remove(TControl* control, const TRect& bounds);
  // Adds every control whose bounds meet `area` to `out`, some perhaps more
  // than once, in no order.
  void Collect(const TRect& area, std::vector<TControl*>& out) const;
  // How many buckets `area` spans: what Collect would read.
  static std::int64_t BucketsOver(const TRect& area);

 private:
  struct Span {
    int left;
    int top;
    int right;
    int bottom;
  };
  static Span SpanOf(const TRect& rect);
  static std::uint64_t Key(int column, int row);
  // Calls `visit` with the key of every bucket `area` meets.
  template <class Visit>
  static void ForEachKey(const TRect& area, const Visit& visit);
  // A control over more buckets than this (a board's grid) is kept apart,
  // in `large_`: every lookup reads it, and moving it costs nothing.
  static constexpr std::int64_t kMaxBucketsPerControl = 16;

  std::unordered_map<std::uint64_t, std::vector<TControl*>> buckets_;
  std::vector<TControl*> large_;
};
