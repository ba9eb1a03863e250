// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

// An ordered list of pointers whose elements remember their own slot, so that
// one leaves in O(1): its slot becomes a hole, and holes are squeezed out
// lazily, when the list is indexed or has grown mostly hollow. The slot is
// 32 bits, which keeps the elements small.
template <class T, std::uint32_t T::*Slot>
class SlotList {
 public:
  void Add(T* item) {
    if (holes_ > 16 && holes_ * 2 > items_.size()) {
      Compact();
    }
    // The test push_back makes anyway: the common path pays next to nothing.
    if (items_.size() == items_.capacity()) [[unlikely]] {
      Grow();
    }
    item->*Slot = static_cast<std::uint32_t>(items_.size());
    items_.push_back(item);
  }

  void Remove(T* item) {
    items_[item->*Slot] = nullptr;
    ++holes_;
    while (!items_.empty() && items_.back() == nullptr) {
      items_.pop_back();
      --holes_;
    }
  }

  int Count() {
    Compact();
    return static_cast<int>(items_.size());
  }

  T* At(int index) {
    Compact();
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) {
      throw std::out_of_range("list index out of bounds");
    }
    return items_[static_cast<std::size_t>(index)];
  }

  // Every slot in order, holes (nullptr) included.
  const std::vector<T*>& Slots() const { return items_; }

  bool Empty() const { return items_.empty(); }
  T* Last() const { return items_.empty() ? nullptr : items_.back(); }

 private:
  // The list is full: twice the room, but never more than a 32-bit slot
  // can number, so that it is full again, and back here, at that limit at
  // the latest.
  void Grow() {
    if (items_.size() >= UINT32_MAX) {
      throw std::length_error("too many items for a slot list");
    }
    items_.reserve(std::min<std::size_t>(std::max<std::size_t>(2 * items_.size(), 16), UINT32_MAX));
  }

  void Compact() {
    if (holes_ == 0) {
      return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (T* item = items_[i]; item != nullptr) {
        item->*Slot = static_cast<std::uint32_t>(kept);
        items_[kept] = item;
        ++kept;
      }
    }
    items_.resize(kept);
    holes_ = 0;
  }

  std::vector<T*> items_;
  std::size_t holes_ = 0;
};
