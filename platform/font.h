// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/color.h"

// A font: a face name, a height (negative: the character height in pixels),
// a colour and a bold style.
class TFont {
 public:
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  int Height() const { return height_; }
  void SetHeight(int height) { height_ = height; }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }

  bool operator==(const TFont&) const = default;

 private:
  std::string name_ = "MS Sans Serif";
  int height_ = -11;
  TColor color_ = clWindowText;
  bool bold_ = false;
};
