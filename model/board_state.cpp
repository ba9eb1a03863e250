// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/board_state.h"

// The storage behind the game state; GenerateBoard rejects the 0 x 0 size it starts with.
std::uint8_t Board[BoardCapacity][BoardCapacity] = {};

std::int32_t BoardCols = 0;
std::int32_t BoardRows = 0;
std::int32_t MineCount = 0;

std::int32_t LostCol = -1;
std::int32_t LostRow = -1;
