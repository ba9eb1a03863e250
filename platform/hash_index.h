#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/cache_epoch.h"

// Items by the hash of a key they hold: open addressing with linear probing.
// A slot is four bytes, so that the probed array of ten thousand named
// buttons stays in the cache while their objects stream through it: eight
// bits of a 32-bit fold of the hash, and a reference into dense arrays of
// the items and of their whole folds. Those are read only where the eight
// bits match, the item only where the whole fold does; each item remembers
// its reference in its member `Ref`.
//
// An erasure or a move leaves its old slot where it is, and the table is
// built afresh from the live items once such slots fill it, or sooner (see
// MakeRoom): a new game drops ten thousand buttons and a loss renames as
// many, and taking each slot out at once would walk the table's scattered
// lines one by one. Until then the old slot is harmless: an erased item's
// reference is cleared at once, and a moved item no longer matches the key
// it left.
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
    Fill(empty, RefTo(item), tag);
    ++count_;
    return nullptr;
  }

  // `item` must be in the index.
  void Erase(const T* item) {
    const std::uint32_t ref = item->*Ref;
    items_[ref - 1] = nullptr;
    free_.push_back(ref);
    --count_;
  }

  // Moves `item` under `to`, unless an item that `matches` is under `to`
  // already: then returns that one and changes nothing. The item keeps its
  // place in items_.
  template <class Match>
  T* Move(std::uint64_t to, const T* item, const Match& matches) {
    WarmIfCold();
    MakeRoom();
    const std::uint32_t tag = Tag(to);
    std::size_t empty = 0;
    if (T* taken = Probe(tag, matches, empty)) {
      return taken;
    }
    Fill(empty, item->*Ref, tag);
    return nullptr;
  }

  std::size_t Size() const { return count_; }
  // The slots the table has, used or not.
  std::size_t Capacity() const { return slots_.size(); }

 private:
  // A slot holds a reference in its low bits, the top of the tag above.
  static constexpr int kRefBits = 24;
  static constexpr std::uint32_t kRefMask = (std::uint32_t{1} << kRefBits) - 1;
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
  static std::uint32_t SlotOf(std::uint32_t ref, std::uint32_t tag) {
    return ref | (tag >> kRefBits << kRefBits);
  }

  // The item under `tag` that `matches`, or nullptr and in `empty` the
  // first empty slot of the probe, where such an item would go.
  template <class Match>
  T* Probe(std::uint32_t tag, const Match& matches, std::size_t& empty) const {
    std::size_t i = Home(tag);
    for (; slots_[i] != 0; i = Next(i)) {
      if (T* held = ItemIn(slots_[i], tag); held != nullptr && matches(*held)) {
        return held;
      }
    }
    empty = i;
    return nullptr;
  }

  // Puts the item at `ref` under `tag`, in the empty slot `empty`.
  void Fill(std::size_t empty, std::uint32_t ref, std::uint32_t tag) {
    tags_[ref - 1] = tag;
    slots_[empty] = SlotOf(ref, tag);
    ++slotsUsed_;
  }

  // The live item `slot` refers to when it is under `tag`, else nullptr. A
  // slot left behind by a move refers to an item under another tag now.
  T* ItemIn(std::uint32_t slot, std::uint32_t tag) const {
    if ((slot ^ tag) >> kRefBits != 0) {
      return nullptr;
    }
    const std::uint32_t ref = slot & kRefMask;
    return tags_[ref - 1] == tag ? items_[ref - 1] : nullptr;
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
      const volatile char* const end = begin + slots_.size() * sizeof(std::uint32_t);
      for (const volatile char* line = begin; line < end; line += kLineBytes) {
        (void)*line;
      }
    }
  }

  // Keeps the slots at most half used, the left ones included. The table is
  // built afresh without them once they fill it, or sooner, once they
  // outnumber the live items three to one and take an eighth of the table:
  // a rebuild is cheap then, and a new game's first button finds the last
  // game's ten thousand left behind. It is sized so that every live item can
  // move once before the slots fill: a loss renames every button, and a
  // rebuild amid that would place them all.
  void MakeRoom() {
    const std::size_t left = slotsUsed_ - count_;
    const bool full = (slotsUsed_ + 1) * 2 > slots_.size();
    const bool mostlyLeft = left > slots_.size() / 8 && left > 3 * count_;
    if (!full && !mostlyLeft) {
      return;
    }
    std::size_t size = slots_.empty() ? 16 : slots_.size();
    while ((count_ + 1) * 4 > size) {
      size *= 2;
    }
    Rebuild(size);
  }

  // A place in items_ for `item`, one that an erasure freed if there is;
  // the item keeps it in its `Ref`. A freed place may still be named by a
  // slot left behind: that slot then leads to the new item, as its own does.
  std::uint32_t RefTo(T* item) {
    std::uint32_t ref = 0;
    if (free_.empty()) {
      if (items_.size() == kRefMask) {
        throw std::length_error("too many items for a hash index");
      }
      items_.push_back(item);
      tags_.push_back(0);
      ref = static_cast<std::uint32_t>(items_.size());
    } else {
      ref = free_.back();
      free_.pop_back();
      items_[ref - 1] = item;
    }
    item->*Ref = ref;
    return ref;
  }

  void Place(std::uint32_t ref) {
    const std::uint32_t tag = tags_[ref - 1];
    std::size_t i = Home(tag);
    while (slots_[i] != 0) {
      i = Next(i);
    }
    slots_[i] = SlotOf(ref, tag);
  }

  // Every live item under its current tag, in a table of `size` slots.
  void Rebuild(std::size_t size) {
    slots_.assign(size, 0);
    shift_ = 32;
    for (std::size_t s = size; s > 1; s >>= 1) {
      --shift_;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i] != nullptr) {
        Place(static_cast<std::uint32_t>(i + 1));
      }
    }
    slotsUsed_ = count_;
  }

  // The top of a tag and one past the item's place in items_; 0 marks an
  // empty slot.
  std::vector<std::uint32_t> slots_;
  // The items the slots refer to, with nullptr where an erased one was, the
  // tag each one is under now, and the places in items_ that are free again.
  std::vector<T*> items_;
  std::vector<std::uint32_t> tags_;
  std::vector<std::uint32_t> free_;
  // Slots in use, those left behind included, and items in the index.
  std::size_t slotsUsed_ = 0;
  std::size_t count_ = 0;
  int shift_ = 32;
  // The paint after which the slots were last read through.
  mutable std::uint64_t warmIn_ = 0;
};
