// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The one pseudo-random source of the game. It is never seeded from outside,
// so the same inputs give the same boards.
extern std::uint32_t RandomState;

// A number from 0 to bound - 1 (0 for a bound of 0); advances the state once.
std::int32_t RandomBelow(std::int32_t bound);

// The state that `steps` calls of RandomBelow would leave behind, in
// O(log steps).
std::uint32_t RandomStateAfter(std::uint32_t state, std::uint64_t steps);
