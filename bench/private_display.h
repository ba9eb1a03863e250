// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// An X server of this benchmark's own (Xvfb on a free display), for the
// children that need a real window system; stopped when this goes.
class PrivateDisplay {
 public:
  PrivateDisplay();
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  // ":<number>", for DISPLAY.
  const std::string& Name() const { return name_; }

 private:
  int pid_ = -1;
  std::string name_;
};
