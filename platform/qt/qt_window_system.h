// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include "platform/qt/startup_messages.h"
#include "platform/window_system.h"

// Qt's application object, and its event loop; the program's windows carry
// its icon.
class QtWindowSystem : public WindowSystem {
 public:
  QtWindowSystem(int& argc, char** argv);
  int Run() override { return QApplication::exec(); }

 private:
  // Made first: it watches the making of the application object.
  StartupMessages startupMessages_;
  QApplication app_;
};
