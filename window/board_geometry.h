#pragma once

// A cell is 20 pixels square; the grid line after it takes one more.
constexpr int CellSize = 20;
constexpr int CellPitch = CellSize + 1;
