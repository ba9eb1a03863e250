#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Memory blocks of one size for objects made and dropped by the thousand
// (a board's buttons), cut from slabs of many blocks: taking or giving back
// a block is a few instructions where the general allocator takes hundreds,
// and blocks made together lie together. A slab whose blocks have all come
// back is kept for the next burst, up to a bound, and given back to the
// system beyond it. For the thread that runs the window only.
class BlockPool {
 public:
  explicit BlockPool(std::size_t blockSize);
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  std::size_t BlockSize() const { return blockSize_; }
  // Taking and giving back are inline, and what a slab's first or last
  // block needs is not: a board takes ten thousand blocks and gives back as
  // many, and the call would cost about what the work does.
  void* Take() {
    if (open_ == nullptr) {
      OpenSlab();
    }
    Slab* slab = open_;
    void* block = slab->free;
    if (block != nullptr) {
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
  // `block` came from Take.
  void Give(void* block) {
    Slab* slab = SlabOf(block);
    if (slab->used-- == blocksPerSlab_) {
      Link(slab);
    }
    *static_cast<void**>(block) = slab->free;
    slab->free = block;
    Seal(block, blockSize_);
    if (slab->used == 0) {
      Emptied(slab);
    }
  }

 private:
  // Small enough to come from the heap, not from a mapping of its own.
  static constexpr std::size_t kSlabBytes = 32 * 1024;

  // Aligned as the allocator aligns, so that the blocks can follow it.
  struct alignas(std::max_align_t) Slab {
    Slab* prev = nullptr;
    Slab* next = nullptr;
    // Blocks given back, each holding the next; then those never handed
    // out, from `fresh` on.
    void* free = nullptr;
    std::size_t fresh = 0;
    std::size_t used = 0;

    char* Blocks() { return reinterpret_cast<char*>(this) + sizeof(Slab); }
  };

  // A block given back is off limits until it is taken again, so that the
  // address sanitizer still catches a use after delete.
  static void Seal(void* block, std::size_t size);
  static void Unseal(void* block, std::size_t size);

  Slab* SlabOf(void* block) {
    // Blocks come back in runs from one slab, as they were taken.
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    const auto start = reinterpret_cast<std::uintptr_t>(lastFound_);
    if (lastFound_ == nullptr || at < start || at >= start + kSlabBytes) {
      FindSlab(block);
    }
    return lastFound_;
  }
  // Sets lastFound_ to the slab that holds `block`.
  void FindSlab(void* block);
  void OpenSlab();
  Slab* NewSlab();
  // `slab` has no block in use: kept as a spare or given back.
  void Emptied(Slab* slab);
  void Release(Slab* slab);
  // Links into and out of the list of slabs that have free blocks.
  void Link(Slab* slab);
  void Unlink(Slab* slab);

  std::size_t blockSize_;
  // Every slab, spare ones too, by address: a block finds its slab here.
  std::vector<Slab*> slabs_;
  // The slab SlabOf found last.
  Slab* lastFound_ = nullptr;
  std::size_t blocksPerSlab_;
  // Slabs with at least one free block; the first is taken from.
  Slab* open_ = nullptr;
  // Slabs with no block in use, kept for the next burst.
  Slab* spare_ = nullptr;
  std::size_t spareCount_ = 0;
};
