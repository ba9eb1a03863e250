#include "platform/place_index.h"

#include <algorithm>
#include <climits>

namespace {

// Cell buttons are 20 pixels on a pitch of 21: a bucket holds about nine.
constexpr int kBucketShift = 6;
// A control wider or taller than this is kept aside, so that lookups reach
// back only a little way.
constexpr int kMaxListedSize = 128;
// Room left in every bucket for controls shown or moved there later.
constexpr std::uint32_t kSpareRoom = 2;
// Controls spread far apart would make a grid of mostly empty buckets:
// buckets grow until the grid has no more than this many per control.
constexpr std::int64_t kBucketsPerControl = 4;
constexpr std::int64_t kMinBuckets = 1024;
constexpr int kMaxShift = 30;
// More controls aside than this, and lookups would mostly read them.
constexpr std::size_t kMaxAside = 64;

int BucketOf(int v, int shift) {
  // An arithmetic shift rounds towards minus infinity, as a bucket must.
  return v >> shift;
}

std::int64_t BucketCount(int first, int last) {
  return std::int64_t{last} - first + 1;
}

// `v - by + 1`, kept within int.
int ReachBack(int v, int by) {
  return static_cast<int>(std::max<std::int64_t>(std::int64_t{v} - by + 1, INT_MIN));
}

}  // namespace

PlaceIndex::PlaceIndex(const std::vector<Entry>& entries) {
  LayOut(entries);
}

std::int64_t PlaceIndex::BucketsOver(const TRect& area) {
  if (area.IsEmpty()) {
    return 0;
  }
  return BucketCount(BucketOf(area.Left, kBucketShift), BucketOf(area.Right - 1, kBucketShift)) *
         BucketCount(BucketOf(area.Top, kBucketShift), BucketOf(area.Bottom - 1, kBucketShift));
}

bool PlaceIndex::Listed(const TRect& bounds) {
  return !bounds.IsEmpty() && bounds.Width() <= kMaxListedSize && bounds.Height() <= kMaxListedSize;
}

int PlaceIndex::ColumnOf(int x) const {
  return BucketOf(x, shift_) - column0_;
}

int PlaceIndex::RowOf(int y) const {
  return BucketOf(y, shift_) - row0_;
}

std::int64_t PlaceIndex::BucketAt(int x, int y) const {
  const int column = ColumnOf(x);
  const int row = RowOf(y);
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) {
    return -1;
  }
  return std::int64_t{row} * columns_ + column;
}

void PlaceIndex::List(std::size_t bucket, TControl* control) {
  cells_[first_[bucket] + used_[bucket]++] = control;
}

void PlaceIndex::LayOut(const std::vector<Entry>& entries) {
  TRect corners{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const Entry& entry : entries) {
    if (Listed(entry.bounds)) {
      corners = {std::min(corners.Left, entry.bounds.Left), std::min(corners.Top, entry.bounds.Top),
                 std::max(corners.Right, entry.bounds.Left),
                 std::max(corners.Bottom, entry.bounds.Top)};
      reachX_ = std::max(reachX_, entry.bounds.Width());
      reachY_ = std::max(reachY_, entry.bounds.Height());
    }
  }
  const bool any = corners.Left <= corners.Right;
  // The finest buckets whose grid over the corners stays compact.
  const std::int64_t limit =
      kBucketsPerControl * static_cast<std::int64_t>(entries.size()) + kMinBuckets;
  for (shift_ = kBucketShift; any && shift_ < kMaxShift; ++shift_) {
    const std::int64_t buckets =
        BucketCount(BucketOf(corners.Left, shift_), BucketOf(corners.Right, shift_)) *
        BucketCount(BucketOf(corners.Top, shift_), BucketOf(corners.Bottom, shift_));
    if (buckets <= limit) {
      break;
    }
  }
  if (any) {
    column0_ = BucketOf(corners.Left, shift_);
    row0_ = BucketOf(corners.Top, shift_);
    columns_ = static_cast<int>(BucketCount(column0_, BucketOf(corners.Right, shift_)));
    rows_ = static_cast<int>(BucketCount(row0_, BucketOf(corners.Bottom, shift_)));
  }
  // Count what each bucket gets, give each its room in one array, fill.
  const std::size_t count = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  std::vector<std::int64_t> homes(entries.size(), -1);
  used_.assign(count, 0);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TRect& bounds = entries[i].bounds;
    if (Listed(bounds)) {
      // The grid spans every listed corner: no bounds to check.
      homes[i] = std::int64_t{RowOf(bounds.Top)} * columns_ + ColumnOf(bounds.Left);
      ++used_[static_cast<std::size_t>(homes[i])];
    } else if (!bounds.IsEmpty()) {
      aside_.push_back(entries[i].control);
    }
  }
  first_.resize(count + 1);
  first_[0] = 0;
  for (std::size_t b = 0; b < count; ++b) {
    first_[b + 1] = first_[b] + used_[b] + kSpareRoom;
  }
  cells_.resize(first_[count]);
  used_.assign(count, 0);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (homes[i] >= 0) {
      List(static_cast<std::size_t>(homes[i]), entries[i].control);
    }
  }
}

void PlaceIndex::Insert(TControl* control, const TRect& bounds) {
  if (bounds.IsEmpty()) {
    return;
  }
  if (Listed(bounds)) {
    const std::int64_t bucket = BucketAt(bounds.Left, bounds.Top);
    if (bucket >= 0) {
      const auto b = static_cast<std::size_t>(bucket);
      if (first_[b] + used_[b] < first_[b + 1]) {
        List(b, control);
        reachX_ = std::max(reachX_, bounds.Width());
        reachY_ = std::max(reachY_, bounds.Height());
        return;
      }
    }
  }
  aside_.push_back(control);
}

void PlaceIndex::Remove(TControl* control, const TRect& bounds) {
  if (bounds.IsEmpty()) {
    return;
  }
  if (const auto found = std::find(aside_.begin(), aside_.end(), control); found != aside_.end()) {
    *found = aside_.back();
    aside_.pop_back();
    return;
  }
  const std::int64_t bucket = Listed(bounds) ? BucketAt(bounds.Left, bounds.Top) : -1;
  if (bucket < 0) {
    return;
  }
  const auto b = static_cast<std::size_t>(bucket);
  TControl** const begin = cells_.data() + first_[b];
  TControl** const end = begin + used_[b];
  TControl** const found = std::find(begin, end, control);
  if (found != end) {
    *found = *(end - 1);
    --used_[b];
  }
}

void PlaceIndex::Collect(const TRect& area, std::vector<TControl*>& out) const {
  out.insert(out.end(), aside_.begin(), aside_.end());
  if (area.IsEmpty() || columns_ == 0) {
    return;
  }
  // A listed control that meets the area starts at most its size before it.
  const int left = std::max(ColumnOf(ReachBack(area.Left, std::max(reachX_, 1))), 0);
  const int top = std::max(RowOf(ReachBack(area.Top, std::max(reachY_, 1))), 0);
  const int right = std::min(ColumnOf(area.Right - 1), columns_ - 1);
  const int bottom = std::min(RowOf(area.Bottom - 1), rows_ - 1);
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      const std::size_t b =
          static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + column;
      const auto begin = cells_.begin() + first_[b];
      out.insert(out.end(), begin, begin + used_[b]);
    }
  }
}

bool PlaceIndex::Crowded() const {
  return aside_.size() > kMaxAside;
}
