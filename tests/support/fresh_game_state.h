// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstring>

#include "model/board_state.h"
#include "model/random_source.h"

// The game state as a fresh process has it, so that each test starts from
// the same first board.
inline void ResetToFreshGameState() {
  std::memset(Board, 0, sizeof Board);
  BoardCols = BoardRows = MineCount = 0;
  LostCol = LostRow = -1;
  RandomState = 0;
}
