#pragma once

#include <cstdint>

// Counts the moments after which a large structure has likely left the
// processor's caches: a paint streams a window's pixels through them. A
// structure that notes the count when it was last read through can tell
// that it is cold again.
class CacheEpoch {
 public:
  static std::uint64_t Current() { return current_; }
  static void Advance() { ++current_; }

 private:
  static inline std::uint64_t current_ = 1;
};
