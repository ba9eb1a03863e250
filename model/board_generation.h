// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Re-seeds the random source and rewrites Board for BoardCols x BoardRows
// cells and MineCount mine draws. Throws std::out_of_range, changing nothing,
// when the board does not fit the array.
void GenerateBoard();
