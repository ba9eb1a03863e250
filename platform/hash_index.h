#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Items by the hash of a key they hold: open addressing with linear probing,
// and deletion by shifting the followers back, so no tombstones pile up.
// A slot is eight bytes, a 32-bit fold of the hash and a reference into a
// dense array of the items, so that the probed array of ten thousand named
// buttons stays small enough for the processor's nearer caches; an item is
// read only when its slot's hash matches.
template <class T>
class HashIndex {
 public:
  // The item whose hash is `hash` and that `matches`, or nullptr.
  template <class Match>
  T* Find(std::uint64_t hash, const Match& matches) const {
    if (count_ == 0) {
      return nullptr;
    }
    const std::uint32_t tag = Tag(hash);
    for (std::size_t i = Home(tag);; i = Next(i)) {
      const Slot slot = slots_[i];
      if (slot.ref == 0) {
        return nullptr;
      }
      if (slot.tag == tag && matches(*items_[slot.ref - 1])) {
        return items_[slot.ref - 1];
      }
    }
  }

  // Puts `item` in under `hash`, unless an item that `matches` is in
  // already: then returns that one and changes nothing. One probe does both.
  template <class Match>
  T* Insert(std::uint64_t hash, T* item, const Match& matches) {
    if ((count_ + 1) * 2 > slots_.size()) {
      Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    }
    const std::uint32_t tag = Tag(hash);
    std::size_t i = Home(tag);
    for (; slots_[i].ref != 0; i = Next(i)) {
      if (slots_[i].tag == tag && matches(*items_[slots_[i].ref - 1])) {
        return items_[slots_[i].ref - 1];
      }
    }
    slots_[i] = {tag, RefTo(item)};
    ++count_;
    return nullptr;
  }

  // Starts loading the slots that a search for `hash` reads first, so that
  // a later Erase or Find need not wait for them.
  void Prefetch(std::uint64_t hash) const {
    if (!slots_.empty()) {
      __builtin_prefetch(&slots_[Home(Tag(hash))]);
    }
  }

  // `item` must be in the index under `hash`.
  void Erase(std::uint64_t hash, const T* item) {
    free_.push_back(Unlink(hash, item));
    --count_;
  }

  // Moves `item` from under `from` to under `to`, unless an item that
  // `matches` is under `to` already: then returns that one and changes
  // nothing. The item keeps its place in items_, which a rename then never
  // touches.
  template <class Match>
  T* Move(std::uint64_t from, std::uint64_t to, const T* item, const Match& matches) {
    if (T* taken = Find(to, matches)) {
      return taken;
    }
    Place({Tag(to), Unlink(from, item)});
    return nullptr;
  }

  std::size_t Size() const { return count_; }

 private:
  struct Slot {
    std::uint32_t tag = 0;
    // One past the item's place in items_; 0 marks an empty slot.
    std::uint32_t ref = 0;
  };

  static std::uint32_t Tag(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
  }
  std::size_t Home(std::uint32_t tag) const {
    // Fibonacci hashing spreads keys that differ only in their low bits.
    return static_cast<std::size_t>((tag * 0x9E3779B9u) >> shift_);
  }
  std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  // Takes `item`'s slot out and returns its reference into items_.
  std::uint32_t Unlink(std::uint64_t hash, const T* item) {
    const std::uint32_t tag = Tag(hash);
    std::size_t hole = Home(tag);
    while (slots_[hole].tag != tag || items_[slots_[hole].ref - 1] != item) {
      hole = Next(hole);
    }
    const std::uint32_t ref = slots_[hole].ref;
    // Move back every follower whose home lies at or before the hole, so
    // that a probe never stops early at the emptied slot.
    for (std::size_t i = Next(hole); slots_[i].ref != 0; i = Next(i)) {
      const std::size_t home = Home(slots_[i].tag);
      const bool between = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
      if (!between) {
        slots_[hole] = slots_[i];
        hole = i;
      }
    }
    slots_[hole] = {};
    return ref;
  }

  // A place in items_ for `item`, one that an erasure freed if there is.
  std::uint32_t RefTo(T* item) {
    if (free_.empty()) {
      items_.push_back(item);
      return static_cast<std::uint32_t>(items_.size());
    }
    const std::uint32_t ref = free_.back();
    free_.pop_back();
    items_[ref - 1] = item;
    return ref;
  }

  void Place(const Slot& slot) {
    std::size_t i = Home(slot.tag);
    while (slots_[i].ref != 0) {
      i = Next(i);
    }
    slots_[i] = slot;
  }

  void Rehash(std::size_t size) {
    std::vector<Slot> old(size);
    old.swap(slots_);
    shift_ = 32;
    for (std::size_t s = size; s > 1; s >>= 1) {
      --shift_;
    }
    for (const Slot& slot : old) {
      if (slot.ref != 0) {
        Place(slot);
      }
    }
  }

  std::vector<Slot> slots_;
  // The items the slots refer to, and the places in it that erasures freed.
  std::vector<T*> items_;
  std::vector<std::uint32_t> free_;
  std::size_t count_ = 0;
  int shift_ = 32;
};
