// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "platform/window_system.h"

// What a program says of itself on its command line.
struct ProgramAbout {
  std::string version;
  std::string summary;
};

// The window system of the desktop the program runs on, for its entry to
// hand to the application object. The program's own options are answered
// before any window system is touched: the help and the version end the
// program with status 0, an option it doesn't know with status 1.
std::unique_ptr<WindowSystem> StartNativeWindowSystem(int& argc, char** argv,
                                                      const ProgramAbout& about);
