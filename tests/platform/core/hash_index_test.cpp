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
};

// Drives the index and a plain map side by side through inserts and erases,
// refusing a second item with a key that is in, then checks that every item
// is found under its hash exactly while it is in.
void CheckAgainstMap(std::uint64_t hashRange, int items, unsigned seed) {
  std::vector<std::unique_ptr<Item>> pool;
  for (int i = 0; i < items; ++i) {
    pool.push_back(std::make_unique<Item>(Item{i}));
  }
  const auto hashOf = [hashRange](const Item& item) {
    return static_cast<std::uint64_t>(item.key) % hashRange;
  };
  const auto sameKey = [](const Item& item) {
    return [&item](const Item& other) { return other.key == item.key; };
  };
  HashIndex<Item> index;
  std::map<int, Item*> model;
  std::mt19937 random(seed);
  for (int step = 0; step < items * 6; ++step) {
    Item* item = pool[random() % pool.size()].get();
    if (model.count(item->key) != 0) {
      // Another item with a key that is in: refused, and the one in stays.
      Item twin{item->key};
      ASSERT_EQ(index.Insert(hashOf(twin), &twin, sameKey(twin)), item);
      index.Erase(hashOf(*item), item);
      model.erase(item->key);
    } else {
      ASSERT_EQ(index.Insert(hashOf(*item), item, sameKey(*item)), nullptr);
      model[item->key] = item;
    }
  }
  ASSERT_EQ(index.Size(), model.size());
  for (const auto& item : pool) {
    const Item* found = index.Find(hashOf(*item), sameKey(*item));
    EXPECT_EQ(found, model.count(item->key) != 0 ? item.get() : nullptr) << "key " << item->key;
  }
}

TEST(HashIndex, SpreadHashesStayFindableThroughInsertsAndErases) {
  CheckAgainstMap(std::uint64_t{1} << 40, 3000, 7);
}

TEST(HashIndex, ClustersOfEqualHashesSurviveErasesInTheirMiddle) {
  // Few distinct hashes make long runs of occupied slots; over these many
  // small tables some runs wrap around the end, where deletion must shift
  // the followers back correctly.
  for (std::uint64_t range = 1; range <= 40; ++range) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
      CheckAgainstMap(range, 60, seed);
    }
  }
}

}  // namespace
