#pragma once

#include <string>

class TControl;

// What assistive technology is told of one cell of a grid.
struct TAccessibleCell {
  // A control laid over the cell that stands for it while it covers it, or
  // nullptr. It is then told as that cell, under the cell's name.
  TControl* cover = nullptr;
  std::string name;
  std::string description;
};
