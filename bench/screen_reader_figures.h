// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "bench/series.h"

// The game's window on a real X server with assistive technology listening
// (a private D-Bus session with its accessibility bus, and Qt's switch on)
// and reading the window's tree before each step: the board's first row, as
// a screen reader meeting a large table does, and, in the "_board" figures,
// every cell. Beside them, on the same server, the same window with no one
// listening.
struct ScreenReaderFigures {
  Series newGame{"new_game_102_a11y", "us"};
  Series reveal{"reveal_102_a11y", "us"};
  Series boardNewGame{"new_game_102_a11y_board", "us"};
  Series boardReveal{"reveal_102_a11y_board", "us"};
  Series plainNewGame{"new_game_102_x11", "us"};
  Series plainReveal{"reveal_102_x11", "us"};
};

// Runs each in a child process of its own, taking turns round by round.
// Uses the X server the benchmark runs on when it runs on one, else one of
// its own.
ScreenReaderFigures MeasureScreenReader(const std::string& program, int rounds);
