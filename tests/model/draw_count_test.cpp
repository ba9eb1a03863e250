// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/board_generation.h"
#include "model/board_state.h"
#include "model/random_source.h"
#include "tests/support/fresh_game_state.h"

// The linker sends every call of RandomBelow here (--wrap, by its mangled
// name) and this passes it on to the real one: a count of the draws that
// the model itself makes, with the model unchanged.
namespace {
std::int64_t draws = 0;
}  // namespace

extern "C" std::int32_t __real__Z11RandomBelowi(std::int32_t bound);

extern "C" std::int32_t __wrap__Z11RandomBelowi(std::int32_t bound) {
  ++draws;
  return __real__Z11RandomBelowi(bound);
}

namespace {

// The draws one new game makes, from the state of a fresh process.
std::int64_t DrawsOfGame(int cols, int rows, int mines) {
  ResetToFreshGameState();
  BoardCols = cols;
  BoardRows = rows;
  MineCount = mines;
  draws = 0;
  GenerateBoard();
  return draws;
}

int MinesOnBoard() {
  int mines = 0;
  for (int c = 0; c < BoardCols; ++c) {
    for (int r = 0; r < BoardRows; ++r) {
      mines += Board[c][r] == MineMark;
    }
  }
  return mines;
}

TEST(DrawCount, ABoardThatNeverFillsMakesTheSeedAndTwoDrawsPerMine) {
  EXPECT_EQ(DrawsOfGame(10, 10, 25), 51);
  EXPECT_EQ(DrawsOfGame(10, 10, 0), 1);
  EXPECT_EQ(DrawsOfGame(1, 1, 1), 3);
}

struct FullBoard {
  int cols;
  int rows;
};

class FullBoardDrawCount : public testing::TestWithParam<FullBoard> {};

// Once every cell is a mine, the draws left are jumped over: a game of
// 2^31 - 1 mines costs the draws up to the one that filled the board. One
// mine fewer than those draws leaves a cell free, so none was skipped early.
TEST_P(FullBoardDrawCount, DrawingStopsAtTheMineThatFillsTheBoard) {
  const FullBoard& c = GetParam();
  const int cells = c.cols * c.rows;
  const std::int64_t used = DrawsOfGame(c.cols, c.rows, 2147483647);
  EXPECT_EQ(MinesOnBoard(), cells);
  ASSERT_EQ(used % 2, 1) << "the seed and a row and a column per mine";
  const auto filling = static_cast<int>((used - 1) / 2);
  ASSERT_GE(filling, cells);

  EXPECT_EQ(DrawsOfGame(c.cols, c.rows, filling), used);
  EXPECT_EQ(MinesOnBoard(), cells);
  DrawsOfGame(c.cols, c.rows, filling - 1);
  EXPECT_EQ(MinesOnBoard(), cells - 1) << "the draws went on after the board was full";
}

INSTANTIATE_TEST_SUITE_P(Boards, FullBoardDrawCount,
                         testing::Values(FullBoard{1, 1}, FullBoard{3, 2}, FullBoard{10, 10},
                                         FullBoard{102, 102}),
                         [](const testing::TestParamInfo<FullBoard>& info) {
                           return std::to_string(info.param.cols) + "x" +
                                  std::to_string(info.param.rows);
                         });

}  // namespace
