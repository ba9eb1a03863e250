#include "platform/place_index.h"

#include <algorithm>

namespace {

// Cell buttons are 20 pixels on a pitch of 21: a bucket holds about nine.
constexpr int kBucketShift = 6;

int BucketOf(int v) {
  // An arithmetic shift rounds towards minus infinity, as a bucket must.
  return v >> kBucketShift;
}

void Erase(std::vector<TControl*>& list, const TControl* control) {
  const auto found = std::find(list.begin(), list.end(), control);
  if (found != list.end()) {
    *found = list.back();
    list.pop_back();
  }
}

}  // namespace

PlaceIndex::Span PlaceIndex::SpanOf(const TRect& rect) {
  return {BucketOf(rect.Left), BucketOf(rect.Top), BucketOf(rect.Right - 1),
          BucketOf(rect.Bottom - 1)};
}

std::uint64_t PlaceIndex::Key(int column, int row) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32) |
         static_cast<std::uint32_t>(row);
}

std::int64_t PlaceIndex::BucketsOver(const TRect& area) {
  if (area.IsEmpty()) {
    return 0;
  }
  const Span s = SpanOf(area);
  return (std::int64_t{s.right} - s.left + 1) * (std::int64_t{s.bottom} - s.top + 1);
}

template <class Visit>
void PlaceIndex::ForEachKey(const TRect& area, const Visit& visit) {
  const Span s = SpanOf(area);
  for (int row = s.top; row <= s.bottom; ++row) {
    for (int column = s.left; column <= s.right; ++column) {
      visit(Key(column, row));
    }
  }
}

void PlaceIndex::Insert(TControl* control, const TRect& bounds) {
  if (bounds.IsEmpty()) {
    return;
  }
  if (BucketsOver(bounds) > kMaxBucketsPerControl) {
    large_.push_back(control);
    return;
  }
  ForEachKey(bounds, [&](std::uint64_t key) { buckets_[key].push_back(control); });
}

void PlaceIndex::Remove(TControl* control, const TRect& bounds) {
  if (bounds.IsEmpty()) {
    return;
  }
  if (BucketsOver(bounds) > kMaxBucketsPerControl) {
    Erase(large_, control);
    return;
  }
  ForEachKey(bounds, [&](std::uint64_t key) {
    const auto found = buckets_.find(key);
    if (found != buckets_.end()) {
      Erase(found->second, control);
      if (found->second.empty()) {
        buckets_.erase(found);
      }
    }
  });
}

void PlaceIndex::Collect(const TRect& area, std::vector<TControl*>& out) const {
  out.insert(out.end(), large_.begin(), large_.end());
  if (area.IsEmpty()) {
    return;
  }
  ForEachKey(area, [&](std::uint64_t key) {
    const auto found = buckets_.find(key);
    if (found != buckets_.end()) {
      out.insert(out.end(), found->second.begin(), found->second.end());
    }
  });
}
