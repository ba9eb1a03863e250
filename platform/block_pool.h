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
  void* Take();
  // `block` came from Take.
  void Give(void* block);

 private:
  struct Slab;
  Slab* NewSlab();
  void Release(Slab* slab);
  Slab* SlabOf(void* block);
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
