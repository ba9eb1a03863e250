#include "platform/hash_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Item {
  int key;
  std::uint32_t ref = 0;
};

// Drives the index and a plain map side by side through inserts, erases and
// moves to another key, each refused while another item holds the key, then
// checks that every key finds exactly the item the map holds for it.
void CheckAgainstMap(std::uint64_t hashRange, int items, unsigned seed) {
  std::vector<std::unique_ptr<Item>> pool;
  for (int i = 0; i < items; ++i) {
    pool.push_back(std::make_unique<Item>(Item{i, 0}));
  }
  const auto hashOf = [hashRange](int key) { return static_cast<std::uint64_t>(key) % hashRange; };
  const auto keyIs = [](int key) { return [key](const Item& item) { return item.key == key; }; };
  HashIndex<Item, &Item::ref> index;
  std::map<int, Item*> model;
  const auto holder = [&model](int key) {
    const auto found = model.find(key);
    return found != model.end() ? found->second : nullptr;
  };
  const auto findsAsModel = [&](int key) {
    return index.Find(hashOf(key), keyIs(key)) == holder(key);
  };
  std::mt19937 random(seed);
  for (int step = 0; step < items * 6; ++step) {
    Item* item = pool[random() % pool.size()].get();
    const bool in = holder(item->key) == item;
    const unsigned action = random() % 3;
    if (in && action == 0) {
      const int from = item->key;
      const int to = static_cast<int>(random() % (2 * pool.size()));
      Item* const taker = holder(to);
      ASSERT_EQ(index.Move(hashOf(to), item, keyIs(to)), taker);
      if (taker == nullptr) {
        model.erase(item->key);
        item->key = to;
        model[to] = item;
      }
      // The slot left behind stays until the table is built afresh; the key
      // it held must find nothing meanwhile.
      ASSERT_TRUE(findsAsModel(from)) << "key " << from << " after a move away";
    } else if (in) {
      index.Erase(item);
      model.erase(item->key);
      ASSERT_TRUE(findsAsModel(item->key)) << "key " << item->key << " after its erasure";
    } else {
      Item* const taker = holder(item->key);
      ASSERT_EQ(index.Insert(hashOf(item->key), item, keyIs(item->key)), taker);
      if (taker == nullptr) {
        model[item->key] = item;
      }
    }
  }
  ASSERT_EQ(index.Size(), model.size());
  for (int key = 0; key < static_cast<int>(2 * pool.size()); ++key) {
    EXPECT_EQ(index.Find(hashOf(key), keyIs(key)), holder(key)) << "key " << key;
  }
}

TEST(HashIndex, SpreadHashesStayFindableThroughInsertsErasesAndMoves) {
  CheckAgainstMap(std::uint64_t{1} << 40, 3000, 7);
}

TEST(HashIndex, ClustersOfEqualHashesSurviveErasesInTheirMiddle) {
  // Few distinct hashes make long runs of occupied slots, left ones among
  // them; over these many small tables some runs wrap around the end, where
  // a probe must go on past them correctly.
  for (std::uint64_t range = 1; range <= 40; ++range) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
      CheckAgainstMap(range, 60, seed);
    }
  }
}

// A game's ten thousand names come and go every game, as inserts, moves
// and erasures: the table takes in the slots they leave, and stays the size
// that its live items need.
TEST(HashIndex, ChurnLeavesTheTableTheSizeItsItemsNeed) {
  constexpr int kItems = 1000;
  std::vector<Item> items(kItems);
  const auto keyIs = [](int key) { return [key](const Item& item) { return item.key == key; }; };
  const auto hashOf = [](int key) {
    return static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull;
  };
  HashIndex<Item, &Item::ref> index;
  int next = 0;
  std::size_t afterOneGame = 0;
  for (int game = 0; game < 50; ++game) {
    for (Item& item : items) {
      item.key = next++;
      ASSERT_EQ(index.Insert(hashOf(item.key), &item, keyIs(item.key)), nullptr);
    }
    for (Item& item : items) {
      item.key = next++;
      ASSERT_EQ(index.Move(hashOf(item.key), &item, keyIs(item.key)), nullptr);
    }
    for (Item& item : items) {
      index.Erase(&item);
    }
    if (game == 0) {
      afterOneGame = index.Capacity();
    }
  }
  EXPECT_EQ(index.Size(), 0u);
  EXPECT_EQ(index.Capacity(), afterOneGame);
}

}  // namespace
