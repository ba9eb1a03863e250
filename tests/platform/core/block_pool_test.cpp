#include "platform/block_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "platform/button.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Every block handed out at one time is whole, aligned and apart from the
// others, through bursts that fill many slabs, empty them and fill them
// again in another order; each block keeps what was written into it.
TEST(BlockPool, BlocksInUseAreApartAlignedAndKeepTheirContents) {
  BlockPool pool(232);
  ASSERT_GE(pool.BlockSize(), 232u);
  struct Held {
    unsigned char* block;
    unsigned char mark;
  };
  std::vector<Held> held;
  std::mt19937 random(3);
  const auto check = [&] {
    std::vector<unsigned char*> starts;
    for (const Held& h : held) {
      starts.push_back(h.block);
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(h.block) % alignof(std::max_align_t), 0u);
      for (std::size_t i = 0; i < 232; ++i) {
        ASSERT_EQ(h.block[i], h.mark);
      }
    }
    std::sort(starts.begin(), starts.end());
    for (std::size_t i = 1; i < starts.size(); ++i) {
      ASSERT_GE(starts[i] - starts[i - 1], 232);
    }
  };
  for (int burst = 0; burst < 4; ++burst) {
    while (held.size() < 3000) {
      auto* block = static_cast<unsigned char*>(pool.Take());
      const auto mark = static_cast<unsigned char>(random());
      std::memset(block, mark, 232);
      held.push_back({block, mark});
    }
    check();
    std::shuffle(held.begin(), held.end(), random);
    // Most go back, some stay: slabs end up part used, some empty.
    while (held.size() > static_cast<std::size_t>(burst) * 100) {
      pool.Give(held.back().block);
      held.pop_back();
    }
    check();
  }
  for (const Held& h : held) {
    pool.Give(h.block);
  }
}

// A button deleted is still caught when touched: the sanitizer tree reports
// it as it would for memory from the general allocator.
TEST(BlockPool, AButtonTouchedAfterItsDeleteIsReported) {
  if (!kAddressSanitizer) {
    GTEST_SKIP() << "only the address sanitizer sees it";
  }
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        auto* button = new TButton(nullptr);
        delete button;
        // A plain read of its memory, as any member read would do.
        volatile unsigned char byte = *reinterpret_cast<volatile unsigned char*>(button);
        (void)byte;
      },
      "use-after-poison");
}

}  // namespace
