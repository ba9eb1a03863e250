// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A cell is 20 pixels square; the grid line after it takes one more.
constexpr int CellSize = 20;
constexpr int CellPitch = CellSize + 1;
