// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What assistive technology is told of one cell of a grid, or of the
// control that covers it and stands for it.
struct TAccessibleCell {
  std::string name;
  std::string description;
};
