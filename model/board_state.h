// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The whole game state. It lives for the life of the process; a new game
// overwrites it in place.

constexpr int BoardCapacity = 102;
constexpr std::uint8_t MineMark = 255;

// Indexed [column][row], so one column's cells are adjacent in memory.
extern std::uint8_t Board[BoardCapacity][BoardCapacity];

extern std::int32_t BoardCols;
extern std::int32_t BoardRows;
extern std::int32_t MineCount;

// The mine whose uncovering ended the game; -1 while none was uncovered.
extern std::int32_t LostCol;
extern std::int32_t LostRow;
