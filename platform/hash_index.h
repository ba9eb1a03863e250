#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Items by the hash of a key they hold: open addressing with linear probing
// over (hash, item) slots, and deletion by shifting the followers back, so no
// tombstones pile up. A lookup reads a slot or two of one array rather than
// walking the scattered nodes of a node-based map; with ten thousand named
// buttons that is most of the cost of a rename.
template <class T>
class HashIndex {
 public:
  // The item whose hash is `hash` and that `matches`, or nullptr.
  template <class Match>
  T* Find(std::uint64_t hash, const Match& matches) const {
    if (count_ == 0) {
      return nullptr;
    }
    for (std::size_t i = Home(hash);; i = Next(i)) {
      const Slot& slot = slots_[i];
      if (slot.item == nullptr) {
        return nullptr;
      }
      if (slot.hash == hash && matches(*slot.item)) {
        return slot.item;
      }
    }
  }

  // `item` must not be in the index yet.
  void Insert(std::uint64_t hash, T* item) {
    if ((count_ + 1) * 2 > slots_.size()) {
      Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    }
    Place({hash, item});
    ++count_;
  }

  // Starts loading the slots that a search for `hash` reads first, so that
  // a later Erase or Find need not wait for them.
  void Prefetch(std::uint64_t hash) const {
    if (!slots_.empty()) {
      __builtin_prefetch(&slots_[Home(hash)]);
    }
  }

  // `item` must be in the index under `hash`.
  void Erase(std::uint64_t hash, const T* item) {
    std::size_t hole = Home(hash);
    while (slots_[hole].item != item) {
      hole = Next(hole);
    }
    // Move back every follower whose home lies at or before the hole, so
    // that a probe never stops early at the emptied slot.
    for (std::size_t i = Next(hole); slots_[i].item != nullptr; i = Next(i)) {
      const std::size_t home = Home(slots_[i].hash);
      const bool between = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
      if (!between) {
        slots_[hole] = slots_[i];
        hole = i;
      }
    }
    slots_[hole] = {};
    --count_;
  }

  std::size_t Size() const { return count_; }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    T* item = nullptr;
  };

  std::size_t Home(std::uint64_t hash) const {
    // Fibonacci hashing spreads keys that differ only in their low bits.
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  void Place(const Slot& slot) {
    std::size_t i = Home(slot.hash);
    while (slots_[i].item != nullptr) {
      i = Next(i);
    }
    slots_[i] = slot;
  }

  void Rehash(std::size_t size) {
    std::vector<Slot> old(size);
    old.swap(slots_);
    shift_ = 64;
    for (std::size_t s = size; s > 1; s >>= 1) {
      --shift_;
    }
    for (const Slot& slot : old) {
      if (slot.item != nullptr) {
        Place(slot);
      }
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
  int shift_ = 64;
};
