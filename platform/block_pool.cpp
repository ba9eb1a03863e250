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

// Small enough to come from the heap, not from a mapping of its own.
constexpr std::size_t kSlabBytes = 32 * 1024;
// Empty slabs kept: enough for the buttons of the largest board.
constexpr std::size_t kMaxSpareSlabs = 96;

// A block given back is off limits until it is taken again, so that the
// address sanitizer still catches a use after delete.
void Seal(void* block, std::size_t size) {
#ifdef DIVLAN_ADDRESS_SANITIZER
  ASAN_POISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}

void Unseal(void* block, std::size_t size) {
#ifdef DIVLAN_ADDRESS_SANITIZER
  ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}

std::size_t RoundUp(std::size_t n, std::size_t to) {
  return (n + to - 1) / to * to;
}

}  // namespace

struct BlockPool::Slab {
  Slab* prev = nullptr;
  Slab* next = nullptr;
  // Blocks given back, each holding the next; then those never handed out,
  // from `fresh` on.
  void* free = nullptr;
  std::size_t fresh = 0;
  std::size_t used = 0;

  char* Blocks() {
    return reinterpret_cast<char*>(this) + RoundUp(sizeof(Slab), alignof(std::max_align_t));
  }
};

BlockPool::BlockPool(std::size_t blockSize)
    : blockSize_(RoundUp(std::max(blockSize, sizeof(void*)), alignof(std::max_align_t))),
      blocksPerSlab_((kSlabBytes - RoundUp(sizeof(Slab), alignof(std::max_align_t))) / blockSize_) {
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
  if (lastFound_ == slab) {
    lastFound_ = nullptr;
  }
  slabs_.erase(std::lower_bound(slabs_.begin(), slabs_.end(), slab, std::less<>()));
  Unseal(slab, kSlabBytes);
  slab->~Slab();
  ::operator delete(slab);
}

BlockPool::Slab* BlockPool::SlabOf(void* block) {
  // Blocks come back in runs from one slab, as they were taken.
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  const auto holds = [at](const Slab* slab) {
    const auto start = reinterpret_cast<std::uintptr_t>(slab);
    return at >= start && at < start + kSlabBytes;
  };
  if (lastFound_ == nullptr || !holds(lastFound_)) {
    // The last slab that starts at or before the block.
    const auto after = std::upper_bound(slabs_.begin(), slabs_.end(), block, std::less<>());
    lastFound_ = *(after - 1);
  }
  return lastFound_;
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

void* BlockPool::Take() {
  if (open_ == nullptr) {
    Link(NewSlab());
  }
  Slab* slab = open_;
  void* block = nullptr;
  if (slab->free != nullptr) {
    block = slab->free;
    Unseal(block, blockSize_);
    slab->free = *static_cast<void**>(block);
  } else {
    block = slab->Blocks() + slab->fresh * blockSize_;
    Unseal(block, blockSize_);
    ++slab->fresh;
  }
  if (++slab->used == blocksPerSlab_) {
    Unlink(slab);
  }
  return block;
}

void BlockPool::Give(void* block) {
  Slab* slab = SlabOf(block);
  if (slab->used-- == blocksPerSlab_) {
    Link(slab);
  }
  *static_cast<void**>(block) = slab->free;
  slab->free = block;
  Seal(block, blockSize_);
  if (slab->used != 0) {
    return;
  }
  Unlink(slab);
  if (spareCount_ < kMaxSpareSlabs) {
    slab->next = spare_;
    spare_ = slab;
    ++spareCount_;
    return;
  }
  Release(slab);
}
