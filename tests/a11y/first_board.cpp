// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the board that the first game of a fresh run generates for the
// given columns, rows and mine draws: one line per row, one token per cell,
// "B" for a mine and the neighbour count otherwise. The accessibility test
// reads the program's board against it.

#include <cstdio>
#include <cstdlib>

#include "model/board_generation.h"
#include "model/board_state.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s COLUMNS ROWS MINES\n", argv[0]);
    return 2;
  }
  BoardCols = std::atoi(argv[1]);
  BoardRows = std::atoi(argv[2]);
  MineCount = std::atoi(argv[3]);
  GenerateBoard();
  for (int row = 0; row < BoardRows; ++row) {
    for (int col = 0; col < BoardCols; ++col) {
      const int value = Board[col][row];
      if (value == MineMark) {
        std::printf(col == 0 ? "B" : " B");
      } else {
        std::printf(col == 0 ? "%d" : " %d", value);
      }
    }
    std::printf("\n");
  }
  return 0;
}
