// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/random_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the random source through its global state: a test writes RandomState, calls RandomBelow,
// and compares the values drawn or the state left behind. RandomStateAfter is then held to the
// same state reached one call at a time. The state is shared by the whole program, so each test
// that draws sets it first.
struct DrawCase {
  std::uint32_t start;
  std::int32_t bound;
  std::vector<std::int32_t> draws;
};

class RandomBelowTest : public testing::TestWithParam<DrawCase> {};

TEST_P(RandomBelowTest, DrawsTheKnownSequence) {
  const DrawCase& c = GetParam();
  RandomState = c.start;
  std::vector<std::int32_t> draws;
  for (std::size_t i = 0; i < c.draws.size(); ++i) {
    draws.push_back(RandomBelow(c.bound));
  }
  EXPECT_EQ(draws, c.draws);
}

INSTANTIATE_TEST_SUITE_P(Vectors, RandomBelowTest,
                         testing::Values(DrawCase{0, 125892, {0}},
                                         DrawCase{146562, 9, {0, 8, 4, 3, 3, 6}},
                                         DrawCase{0, 6000000, {0, 188279, 5166290}},
                                         DrawCase{0, 0, {0, 0, 0}}),
                         [](const testing::TestParamInfo<DrawCase>& info) {
                           return "from_" + std::to_string(info.param.start) + "_below_" +
                                  std::to_string(info.param.bound);
                         });

TEST(RandomBelow, AdvancesTheStateOncePerCallWhateverTheBound) {
  RandomState = 0;
  RandomBelow(125892);
  // The state goes from 0 to 1 here and on to 134775814 below, so a draw with bound 0 still has to
  // step it.
  EXPECT_EQ(RandomState, 1u);
  RandomBelow(0);
  EXPECT_EQ(RandomState, 134775814u);
}

TEST(RandomStateAfter, MatchesStepByStepDraws) {
  for (std::uint64_t steps : {0ull, 1ull, 2ull, 3ull, 1000ull, 65537ull}) {
    RandomState = 146562;
    for (std::uint64_t i = 0; i < steps; ++i) {
      RandomBelow(1);
    }
    EXPECT_EQ(RandomStateAfter(146562, steps), RandomState) << steps << " steps";
  }
}

TEST(RandomStateAfter, WrapsAfterTheFullPeriod) {
  // The step has full period 2^32, so it comes back to where it started.
  EXPECT_EQ(RandomStateAfter(12345, std::uint64_t{1} << 32), 12345u);
  // One step short must differ, or a function that handed back its start unchanged would pass the
  // check above.
  EXPECT_NE(RandomStateAfter(12345, (std::uint64_t{1} << 32) - 1), 12345u);
}

}  // namespace
