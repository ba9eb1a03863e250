// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/board_generation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/board_state.h"
#include "model/random_source.h"
#include "tests/support/fresh_game_state.h"

namespace {

// Starts every test from the state of a fresh process.
class BoardGenerationTest : public testing::Test {
 protected:
  // The board, its sizes and the random state are globals, so without the reset a test would
  // depend on those run before it.
  void SetUp() override { ResetToFreshGameState(); }

  // Leaves RandomState alone: a second call in one test goes on from where the first stopped,
  // unless the test sets the state itself.
  static void Generate(int cols, int rows, int mines) {
    BoardCols = cols;
    BoardRows = rows;
    MineCount = mines;
    GenerateBoard();
  }

  // The board's rows from the top, "B" a mine and "." a 0.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    // Board is indexed by column first, so the row loop is the outer one to give lines as they
    // look on screen.
    for (int r = 0; r < BoardRows; ++r) {
      std::string line;
      for (int c = 0; c < BoardCols; ++c) {
        const auto v = Board[c][r];
        line += v == MineMark ? 'B' : v == 0 ? '.' : static_cast<char>('0' + v);
      }
      rows.push_back(line);
    }
    return rows;
  }

  static int MinesOnBoard() {
    int mines = 0;
    for (int c = 0; c < BoardCols; ++c) {
      for (int r = 0; r < BoardRows; ++r) {
        mines += Board[c][r] == MineMark;
      }
    }
    return mines;
  }

  // Scans the whole array, not just the current board, so (0, 0) asks that every cell be zero.
  static bool AllZeroOutside(int cols, int rows) {
    for (int c = 0; c < BoardCapacity; ++c) {
      for (int r = 0; r < BoardCapacity; ++r) {
        if ((c >= cols || r >= rows) && Board[c][r] != 0) {
          return false;
        }
      }
    }
    return true;
  }
};

TEST_F(BoardGenerationTest, FirstGameOfARunIsTheKnownBoard) {
  Generate(10, 10, 25);
  const std::vector<std::string> expected = {
      "....1B2232", "....224BBB", "11..1B3B42", "B112333221", "111BB3B22B",
      "1123B422B3", "1B113B212B", "12212B2.11", "13B3343211", "1BB3BBB2B1",
  };
  EXPECT_EQ(Rows(), expected);
  // (6, 9) is drawn twice: 25 draws leave 24 mines, each counted once.
  EXPECT_EQ(MinesOnBoard(), 24);
  EXPECT_TRUE(AllZeroOutside(10, 10));
}

TEST_F(BoardGenerationTest, FirstGameStartsFromTheSameSeedWhateverTheParameters) {
  for (int mines : {0, 1, 7}) {
    RandomState = 0;
    Generate(5, 3, mines);
    // From state 0 the seed comes out as 146562, and each mine then takes two draws, one for the
    // row and one for the column: 7 mines make 14 draws.
    EXPECT_EQ(RandomState, RandomStateAfter(146562, 2 * mines)) << mines << " mines";
  }
}

TEST_F(BoardGenerationTest, NoMineCountPlacesNoMineButStillDrawsTheSeed) {
  for (int mines : {0, -1, -2147483647 - 1}) {
    // Fills the array first, so that anything left over from an older game would show up in the
    // checks below.
    Generate(102, 102, 2000);
    RandomState = 0;
    Generate(8, 8, mines);
    EXPECT_EQ(RandomState, 146562u) << mines << " mines";
    EXPECT_EQ(MinesOnBoard(), 0);
    EXPECT_TRUE(AllZeroOutside(0, 0));
  }
}

TEST_F(BoardGenerationTest, SmallerBoardAfterALargerOneLeavesTheRestZero) {
  Generate(102, 102, 3000);
  Generate(4, 6, 5);
  EXPECT_TRUE(AllZeroOutside(4, 6));
  EXPECT_GT(MinesOnBoard(), 0);
}

TEST_F(BoardGenerationTest, CountsCornersEdgesAndAFullyMinedNeighbourhood) {
  // Worked out by hand from the random source: (0, 0) is a corner with one
  // mine among its three neighbours, (1, 0) an edge cell with three among
  // five, and (3, 3) is surrounded by mines.
  Generate(5, 5, 22);
  const std::vector<std::string> expected = {"13BBB", "B4BB5", "25BBB", "B6B8B", "BBBBB"};
  EXPECT_EQ(Rows(), expected);
}

// The plain loop: one seed draw and two draws per mine, with nothing skipped.
std::uint32_t StateAfterPlainLoop(std::uint32_t start, int cols, int rows, int mines) {
  // Works on the global state itself, so a caller has to set RandomState again before generating.
  RandomState = start;
  RandomState = static_cast<std::uint32_t>(RandomBelow(125892) + 146562);
  for (int i = 0; i < mines; ++i) {
    // The drawn numbers are thrown away; only the state they leave behind counts.
    RandomBelow(rows);
    RandomBelow(cols);
  }
  return RandomState;
}

struct SaturationCase {
  int cols;
  int rows;
  int mines;
};

class SaturationTest : public BoardGenerationTest,
                       public testing::WithParamInterface<SaturationCase> {};

// With many more draws than cells the board fills up early, yet the random state must end as if
// each draw had been made, or the next game would differ.
TEST_P(SaturationTest, FullBoardLeavesTheStateOfThePlainLoop) {
  const SaturationCase& c = GetParam();
  const std::uint32_t expected = StateAfterPlainLoop(777, c.cols, c.rows, c.mines);
  RandomState = 777;
  Generate(c.cols, c.rows, c.mines);
  EXPECT_EQ(RandomState, expected);
  EXPECT_EQ(MinesOnBoard(), c.cols * c.rows);
}

// The first case fills its only cell with its last draw, so nothing is left over; the second has
// 999 draws of a cell to go after that.
INSTANTIATE_TEST_SUITE_P(Boards, SaturationTest,
                         testing::Values(SaturationCase{1, 1, 1}, SaturationCase{1, 1, 1000},
                                         SaturationCase{2, 3, 500}, SaturationCase{3, 3, 100001},
                                         SaturationCase{10, 10, 3000000}),
                         [](const testing::TestParamInfo<SaturationCase>& info) {
                           // Gives names such as "2x3_500"; GoogleTest takes only letters, digits
                           // and underscores here, so a negative count would not do.
                           const SaturationCase& c = info.param;
                           return std::to_string(c.cols) + "x" + std::to_string(c.rows) + "_" +
                                  std::to_string(c.mines);
                         });

TEST_F(BoardGenerationTest, HugeMineCountFillsTheWholeBoard) {
  // The state is not compared here: the plain loop would need 4294967295 draws, and twice this
  // count no longer fits an int.
  Generate(102, 102, 2147483647);
  EXPECT_EQ(MinesOnBoard(), 102 * 102);
}

TEST_F(BoardGenerationTest, SizeOutsideTheArrayIsRefusedAndChangesNothing) {
  // A real game first, so that both a cleared board and a moved random state would be noticed.
  Generate(6, 6, 10);
  const std::vector<std::string> before = Rows();
  const std::uint32_t state = RandomState;
  for (auto [cols, rows] : {std::pair{0, 5}, {5, 0}, {103, 5}, {5, 103}, {-1, -1}}) {
    BoardCols = cols;
    BoardRows = rows;
    EXPECT_THROW(GenerateBoard(), std::out_of_range) << cols << " x " << rows;
    // An unchanged state means the size is refused before the seed is drawn.
    EXPECT_EQ(RandomState, state);
    // Rows() reads as many cells as these sizes say, so they must be valid again before the board
    // is compared.
    BoardCols = BoardRows = 6;
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(AllZeroOutside(6, 6));
  }
}

TEST_F(BoardGenerationTest, LargestBoardIsAccepted) {
  Generate(102, 102, 1);
  EXPECT_EQ(MinesOnBoard(), 1);
  Generate(1, 1, 1);
  EXPECT_EQ(Rows(), std::vector<std::string>{"B"});
}

}  // namespace
