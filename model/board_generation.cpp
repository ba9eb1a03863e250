// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/board_generation.h"

#include <cstring>
#include <stdexcept>

#include "model/board_state.h"
#include "model/random_source.h"

namespace {

constexpr std::int32_t SeedRange = 125892;
constexpr std::int32_t SeedBase = 146562;
constexpr int DrawsPerMine = 2;

bool FitsBoard(std::int32_t count) {
  return count >= 1 && count <= BoardCapacity;
}

void Reseed() {
  RandomState = static_cast<std::uint32_t>(RandomBelow(SeedRange) + SeedBase);
}

void ClearBoard() {
  std::memset(Board, 0, sizeof Board);
}

void PlaceMines() {
  const std::int64_t cells = std::int64_t{BoardCols} * BoardRows;
  std::int64_t mines = 0;
  for (std::int64_t draw = 0; draw < MineCount; ++draw) {
    if (mines == cells) {
      // Every cell is a mine: the remaining draws change nothing but the
      // random state, so jump over them.
      const auto remaining = static_cast<std::uint64_t>(MineCount - draw);
      RandomState = RandomStateAfter(RandomState, remaining * DrawsPerMine);
      return;
    }
    const std::int32_t row = RandomBelow(BoardRows);
    const std::int32_t col = RandomBelow(BoardCols);
    if (Board[col][row] != MineMark) {
      Board[col][row] = MineMark;
      ++mines;
    }
  }
}

// The board's mines as 1 and every other cell as 0, shifted by one cell
// into a layer with a border of no mines all round, off the board included:
// a cell's count is then the plain sum of its eight neighbours there.
using MineLayer = std::uint8_t[BoardCapacity + 2][BoardCapacity + 2];

void LayMines(MineLayer& mines) {
  for (int col = 0; col < BoardCols; ++col) {
    for (int row = 0; row < BoardRows; ++row) {
      mines[col + 1][row + 1] = Board[col][row] == MineMark ? 1 : 0;
    }
  }
}

std::uint8_t NeighbourMines(const MineLayer& mines, int col, int row) {
  const std::uint8_t* left = mines[col];
  const std::uint8_t* middle = mines[col + 1];
  const std::uint8_t* right = mines[col + 2];
  return static_cast<std::uint8_t>(left[row] + left[row + 1] + left[row + 2] + middle[row] +
                                   middle[row + 2] + right[row] + right[row + 1] + right[row + 2]);
}

void CountNeighbours() {
  MineLayer mines{};
  LayMines(mines);
  for (int col = 0; col < BoardCols; ++col) {
    for (int row = 0; row < BoardRows; ++row) {
      if (Board[col][row] != MineMark) {
        Board[col][row] = NeighbourMines(mines, col, row);
      }
    }
  }
}

}  // namespace

void GenerateBoard() {
  if (!FitsBoard(BoardCols) || !FitsBoard(BoardRows)) {
    throw std::out_of_range("board size must be from 1 to 102");
  }
  Reseed();
  ClearBoard();
  PlaceMines();
  CountNeighbours();
}
