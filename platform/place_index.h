#pragma once

#include <cstdint>
#include <vector>

#include "platform/rect.h"

class TControl;

// The controls of one container by where they lie: the plane is cut into
// square buckets, and each control is listed in the bucket of its top left
// corner. Finding what meets a small area then reads a few buckets instead
// of every child, which matters with ten thousand buttons on one panel; a
// lookup reaches back by the largest control listed, for those that start
// before the area.
//
// The buckets are laid out once, over the controls there are when it is
// built, in one array with a little room left in each. A control put in
// later that finds no room or lies outside, and a large one (a board's
// grid), is kept aside, and every lookup reads those.
class PlaceIndex {
 public:
  struct Entry {
    TControl* control;
    TRect bounds;
  };

  explicit PlaceIndex(const std::vector<Entry>& entries);

  void Insert(TControl* control, const TRect& bounds);
  // `bounds` as they were given when the control went in.
  void Remove(TControl* control, const TRect& bounds);
  // Adds each control whose bounds may meet `area` to `out`, once, in no
  // order: the caller tests the bounds.
  void Collect(const TRect& area, std::vector<TControl*>& out) const;
  // So many controls are kept aside that building afresh would pay.
  bool Crowded() const;
  // How many buckets `area` spans at the finest size: about what Collect
  // reads.
  static std::int64_t BucketsOver(const TRect& area);

 private:
  static bool Listed(const TRect& bounds);
  int ColumnOf(int x) const;
  int RowOf(int y) const;
  // The bucket of a point, or -1 outside the grid.
  std::int64_t BucketAt(int x, int y) const;
  void LayOut(const std::vector<Entry>& entries);
  void List(std::size_t bucket, TControl* control);

  int shift_ = 0;
  // The grid's first bucket and its size in buckets.
  int column0_ = 0;
  int row0_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  // The largest width and height of a listed control.
  int reachX_ = 0;
  int reachY_ = 0;
  // Bucket b's room is cells_[first_[b], first_[b + 1]); used_[b] of it
  // are taken.
  std::vector<std::uint32_t> first_;
  std::vector<std::uint32_t> used_;
  std::vector<TControl*> cells_;
  std::vector<TControl*> aside_;
};
