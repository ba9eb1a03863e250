#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

// An ordered list of pointers whose elements remember their own slot, so that
// one leaves in O(1): its slot becomes a hole, and holes are squeezed out
// lazily, when the list is indexed or has grown mostly hollow.
template <class T, std::size_t T::*Slot>
class SlotList {
 public:
  void Add(T* item) {
    if (holes_ > 16 && holes_ * 2 > items_.size()) {
      Compact();
    }
    item->*Slot = items_.size();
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
  void Compact() {
    if (holes_ == 0) {
      return;
    }
    std::size_t kept = 0;
    for (T* item : items_) {
      if (item != nullptr) {
        item->*Slot = kept;
        items_[kept++] = item;
      }
    }
    items_.resize(kept);
    holes_ = 0;
  }

  std::vector<T*> items_;
  std::size_t holes_ = 0;
};
