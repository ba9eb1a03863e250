// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/random_source.h"

namespace {

constexpr std::uint32_t Multiplier = 134775813;  // 0x08088405
constexpr std::uint32_t Increment = 1;

}  // namespace

std::uint32_t RandomState = 0;

std::int32_t RandomBelow(std::int32_t bound) {
  RandomState = RandomState * Multiplier + Increment;
  const auto scaled = std::uint64_t{RandomState} * static_cast<std::uint32_t>(bound);
  return static_cast<std::int32_t>(scaled >> 32);
}

std::uint32_t RandomStateAfter(std::uint32_t state, std::uint64_t steps) {
  // x -> a*x + c composed with itself is x -> a*a*x + (a*c + c): square the
  // step and apply it for every set bit of `steps`.
  std::uint32_t a = Multiplier;
  std::uint32_t c = Increment;
  while (steps != 0) {
    if ((steps & 1) != 0) {
      state = state * a + c;
    }
    c = a * c + c;
    a = a * a;
    steps >>= 1;
  }
  return state;
}
