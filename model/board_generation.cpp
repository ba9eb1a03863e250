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

bool IsMine(int col, int row) {
  return col >= 0 && col < BoardCols && row >= 0 && row < BoardRows && Board[col][row] == MineMark;
}

std::uint8_t NeighbourMines(int col, int row) {
  std::uint8_t count = 0;
  for (int dc = -1; dc <= 1; ++dc) {
    for (int dr = -1; dr <= 1; ++dr) {
      if ((dc != 0 || dr != 0) && IsMine(col + dc, row + dr)) {
        ++count;
      }
    }
  }
  return count;
}

void CountNeighbours() {
  for (int col = 0; col < BoardCols; ++col) {
    for (int row = 0; row < BoardRows; ++row) {
      if (Board[col][row] != MineMark) {
        Board[col][row] = NeighbourMines(col, row);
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
