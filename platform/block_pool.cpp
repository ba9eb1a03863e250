/*
 * Manages the slabs behind the inline Take and Give. Take calls OpenSlab when no slab has a free
 * block, and Give calls Emptied when a slab's last used block returns. A slab with room is in the
 * doubly linked open list, a full one in neither list, and an emptied one goes to the singly
 * linked spare list or is freed.
 */
#include "platform/block_pool.h"

#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#define DIVLAN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DIVLAN_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef DIVLAN_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Empty slabs kept: enough for the buttons of the largest board.
constexpr std::size_t kMaxSpareSlabs = 96;

// For a multiple of 16, 75 becomes (75 + 15) / 16 * 16 = 80.
std::size_t RoundUp(std::size_t n, std::size_t to) {
  return (n + to - 1) / to * to;
}

}  // namespace

void BlockPool::Seal(void* block, std::size_t size) {
#ifdef DIVLAN_ADDRESS_SANITIZER
  ASAN_POISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}

void BlockPool::Unseal(void* block, std::size_t size) {
#ifdef DIVLAN_ADDRESS_SANITIZER
  ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}

// A block holds at least a pointer, because a returned block stores the link to the next free one.
BlockPool::BlockPool(std::size_t blockSize)
    : blockSize_(RoundUp(std::max(blockSize, sizeof(void*)), alignof(std::max_align_t))),
      blocksPerSlab_((kSlabBytes - sizeof(Slab)) / blockSize_) {
  if (blocksPerSlab_ == 0) {
    throw std::invalid_argument("block too large for a pool");
  }
}

BlockPool::~BlockPool() {
  while (spare_ != nullptr) {
    Slab* next = spare_->next;
    Release(spare_);
    spare_ = next;
  }
}

BlockPool::Slab* BlockPool::NewSlab() {
  if (spare_ != nullptr) {
    Slab* slab = spare_;
    // The link must be read before the header is reset, which also forgets the old free list:
    // blocks are handed out from the slab's start again.
    spare_ = slab->next;
    --spareCount_;
    *slab = Slab{};
    return slab;
  }
  Slab* slab = new (::operator new(kSlabBytes)) Slab;
  slabs_.insert(std::upper_bound(slabs_.begin(), slabs_.end(), slab, std::less<>()), slab);
  Seal(slab->Blocks(), blocksPerSlab_ * blockSize_);
  return slab;
}

void BlockPool::Release(Slab* slab) {
  // A stale entry would let SlabOf match an address in freed memory.
  if (lastFound_ == slab) {
    lastFound_ = nullptr;
  }
  slabs_.erase(std::lower_bound(slabs_.begin(), slabs_.end(), slab, std::less<>()));
  Unseal(slab, kSlabBytes);
  slab->~Slab();
  ::operator delete(slab);
}

void BlockPool::FindSlab(void* block) {
  // The last slab that starts at or before the block.
  const auto after = std::upper_bound(slabs_.begin(), slabs_.end(), block, std::less<>());
  // Stepping back is valid only because the block lies in one of this pool's slabs, so `after`
  // can't be the first entry.
  lastFound_ = *(after - 1);
}

void BlockPool::Link(Slab* slab) {
  slab->prev = nullptr;
  slab->next = open_;
  if (open_ != nullptr) {
    open_->prev = slab;
  }
  open_ = slab;
}

void BlockPool::Unlink(Slab* slab) {
  if (slab->prev != nullptr) {
    slab->prev->next = slab->next;
  } else {
    open_ = slab->next;
  }
  if (slab->next != nullptr) {
    slab->next->prev = slab->prev;
  }
}

void BlockPool::OpenSlab() {
  Link(NewSlab());
}

void BlockPool::Emptied(Slab* slab) {
  // Even a slab of a single block is in the open list here, as Give links a full slab before it
  // counts as empty.
  Unlink(slab);
  if (spareCount_ < kMaxSpareSlabs) {
    slab->next = spare_;
    spare_ = slab;
    ++spareCount_;
    return;
  }
  Release(slab);
}
