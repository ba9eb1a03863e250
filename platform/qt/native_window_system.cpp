// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/native_window_system.h"

#include "platform/qt/command_line.h"
#include "platform/qt/qt_window_system.h"

// Handles the command line first, then gives the same argc and argv to a new Qt window system,
// which the caller owns.
std::unique_ptr<WindowSystem> StartNativeWindowSystem(int& argc, char** argv,
                                                      const ProgramAbout& about) {
  CommandLine(about.version, about.summary).Handle(argc, argv);
  return std::make_unique<QtWindowSystem>(argc, argv);
}
