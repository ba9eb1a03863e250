// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// The window system under the forms, started by the application object
// before any form and ended after the last.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // Runs the event loop until the main form closes.
  virtual int Run() = 0;
};

std::unique_ptr<WindowSystem> StartWindowSystem(int& argc, char** argv);
