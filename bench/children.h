// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmark runs in a child process of its own, started by
// re-running itself with "--child <mode>". Each writes its results to
// standard output, one line at a time, as soon as it has them.

// The game's start-up as main.cpp does it; writes "painted" when the first
// frame is on the screen, then "ok" or what is wrong with it.
int RunGameStartupChild(int argc, char** argv);
// The same for an empty Qt window of the game window's size.
int RunPeerStartupChild(int argc, char** argv);
// The same for the conventional window, built of Qt's own widgets, at the
// start of a run: the top bar and the empty 10 x 10 board.
int RunPeerWindowStartupChild(int argc, char** argv);
// The conventional window, in a process of its own so that its ten thousand
// widgets weigh on nothing the game's window does. After a first game it
// says "ready"; then for each "round" it reads it plays one 102 x 102 game to
// its loss and says "<new game us> <reveal us>".
int RunPeerChild(int argc, char** argv);
// How much of the window's tree a screen reader reads before each step, so
// that the step meets the interfaces that reading made: none, all of it
// but the board's cells after the first row (as one meeting a large table
// does), or every cell.
enum class TreeReading { None, FirstRow, EveryCell };

// The game's window on a real X server, as the conventional child: after a
// first game it says "ready <1 if assistive technology listens, else 0>";
// then for each "round" it plays one 102 x 102 game to its loss and says
// "<new game us> <reveal us>", reading the tree before each step while
// assistive technology listens.
int RunWindowSystemChild(int argc, char** argv, TreeReading reading);
// Plays 100 lost 102 x 102 games; writes the resident memory in kB after
// the first and after the last, as "<games> <kb>".
int RunMemoryChild(int argc, char** argv);
