#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/cache_epoch.h"

// Items by the hash of a key they hold: open addressing with linear probing,
// and deletion by shifting the followers back, so no tombstones pile up.
// A slot is eight bytes, a 32-bit fold of the hash and a reference into a
// dense array of the items, so that the probed array of ten thousand named
// buttons stays small; an item is read only when its slot's hash matches,
// and each item remembers its reference in its member `Ref`.
//
// The slot an erasure or a move leaves behind is taken out later, a batch
// at a time: the slots of a large index lie far apart in memory, and a
// batch loads them all at once where one by one each would wait. Until
// then the slot is harmless: an erased item's reference is cleared at once,
// and a moved item no longer matches the key it left.
//
// A large index is read through once, in order, at its first use after a
// paint: the paint has pushed its slots out of the caches, and a burst of
// probes (a loss renames ten thousand buttons) would wait on one line after
// the other, where an ordered read streams them all in at once.
template <class T, std::uint32_t T::*Ref>
class HashIndex {
 public:
  // The item whose hash is `hash` and that `matches`, or nullptr.
  template <class Match>
  T* Find(std::uint64_t hash, const Match& matches) const {
    WarmIfCold();
    if (slotsUsed_ == 0) {
      return nullptr;
    }
    std::size_t empty = 0;
    return Probe(Tag(hash), matches, empty);
  }

  // Puts `item` in under `hash`, unless an item that `matches` is in
  // already: then returns that one and changes nothing. One probe does both.
  template <class Match>
  T* Insert(std::uint64_t hash, T* item, const Match& matches) {
    WarmIfCold();
    MakeRoom();
    const std::uint32_t tag = Tag(hash);
    std::size_t empty = 0;
    if (T* held = Probe(tag, matches, empty)) {
      return held;
    }
    slots_[empty] = {tag, RefTo(item)};
    ++slotsUsed_;
    ++count_;
    return nullptr;
  }

  // Starts loading the slots that a search for `hash` reads first.
  void Prefetch(std::uint64_t hash) const {
    WarmIfCold();
    if (!slots_.empty()) {
      __builtin_prefetch(&slots_[Home(Tag(hash))]);
    }
  }

  // `item` must be in the index under `hash`.
  void Erase(std::uint64_t hash, const T* item) {
    WarmIfCold();
    const std::uint32_t ref = item->*Ref;
    items_[ref - 1] = nullptr;
    --count_;
    Leave({Tag(hash), ref}, true);
  }

  // Moves `item` from under `from` to under `to`, unless an item that
  // `matches` is under `to` already: then returns that one and changes
  // nothing. The item keeps its place in items_.
  template <class Match>
  T* Move(std::uint64_t from, std::uint64_t to, const T* item, const Match& matches) {
    WarmIfCold();
    MakeRoom();
    const std::uint32_t tag = Tag(to);
    std::size_t empty = 0;
    if (T* taken = Probe(tag, matches, empty)) {
      return taken;
    }
    const std::uint32_t ref = item->*Ref;
    slots_[empty] = {tag, ref};
    ++slotsUsed_;
    Leave({Tag(from), ref}, false);
    return nullptr;
  }

  std::size_t Size() const { return count_; }

 private:
  struct Slot {
    std::uint32_t tag = 0;
    // One past the item's place in items_; 0 marks an empty slot.
    std::uint32_t ref = 0;
  };
  // A slot to take out, and whether its reference is free once it is out.
  struct Left {
    Slot slot;
    bool freesRef;
  };
  static constexpr std::size_t kBatch = 32;
  // Slots of an index below this size are few lines to miss.
  static constexpr std::size_t kWarmedSlots = 4096;
  static constexpr std::size_t kLineBytes = 64;

  static std::uint32_t Tag(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
  }
  std::size_t Home(std::uint32_t tag) const {
    // Fibonacci hashing spreads keys that differ only in their low bits.
    return static_cast<std::size_t>((tag * 0x9E3779B9u) >> shift_);
  }
  std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  // The item under `tag` that `matches`, or nullptr and in `empty` the
  // first empty slot of the probe, where such an item would go.
  template <class Match>
  T* Probe(std::uint32_t tag, const Match& matches, std::size_t& empty) const {
    std::size_t i = Home(tag);
    for (; slots_[i].ref != 0; i = Next(i)) {
      if (T* held = ItemIn(slots_[i], tag); held != nullptr && matches(*held)) {
        return held;
      }
    }
    empty = i;
    return nullptr;
  }

  // The live item `slot` refers to when it carries `tag`, else nullptr.
  T* ItemIn(const Slot& slot, std::uint32_t tag) const {
    return slot.tag == tag ? items_[slot.ref - 1] : nullptr;
  }

  void WarmIfCold() const {
    if (warmIn_ == CacheEpoch::Current()) {
      return;
    }
    warmIn_ = CacheEpoch::Current();
    if (slots_.size() >= kWarmedSlots) {
      // Loads, not prefetches, which the processor may drop while many are
      // in flight; volatile, so that they are not left out as unused.
      const volatile char* const begin = reinterpret_cast<const char*>(slots_.data());
      const volatile char* const end = begin + slots_.size() * sizeof(Slot);
      for (const volatile char* line = begin; line < end; line += kLineBytes) {
        (void)*line;
      }
    }
  }

  // Keeps the slots at most half used, those waiting to leave included.
  void MakeRoom() {
    if ((slotsUsed_ + 1) * 2 > slots_.size()) {
      TakeOutLeft();
      if ((slotsUsed_ + 1) * 2 > slots_.size()) {
        Rehash(slots_.empty() ? 16 : slots_.size() * 2);
      }
    }
  }

  void Leave(const Slot& slot, bool freesRef) {
    left_.push_back({slot, freesRef});
    if (left_.size() == kBatch) {
      TakeOutLeft();
    }
  }

  // A reference is given out again only once no slot holds it.
  void TakeOutLeft() {
    for (const Left& left : left_) {
      __builtin_prefetch(&slots_[Home(left.slot.tag)]);
    }
    for (const Left& left : left_) {
      Unlink(left.slot);
    }
    for (const Left& left : left_) {
      if (left.freesRef) {
        free_.push_back(left.slot.ref);
      }
    }
    slotsUsed_ -= left_.size();
    left_.clear();
  }

  // Takes out one slot equal to `slot`.
  void Unlink(const Slot& slot) {
    std::size_t hole = Home(slot.tag);
    while (slots_[hole].tag != slot.tag || slots_[hole].ref != slot.ref) {
      hole = Next(hole);
    }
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
  }

  // A place in items_ for `item`, one that an erasure freed if there is;
  // the item keeps it in its `Ref`.
  std::uint32_t RefTo(T* item) {
    std::uint32_t ref = 0;
    if (free_.empty()) {
      items_.push_back(item);
      ref = static_cast<std::uint32_t>(items_.size());
    } else {
      ref = free_.back();
      free_.pop_back();
      items_[ref - 1] = item;
    }
    item->*Ref = ref;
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
  // The items the slots refer to, with nullptr where an erased one was,
  // and the places in it that are free again.
  std::vector<T*> items_;
  std::vector<std::uint32_t> free_;
  std::vector<Left> left_;
  // Slots in use, those waiting to leave included, and items in the index.
  std::size_t slotsUsed_ = 0;
  std::size_t count_ = 0;
  int shift_ = 32;
  // The paint after which the slots were last read through.
  mutable std::uint64_t warmIn_ = 0;
};
