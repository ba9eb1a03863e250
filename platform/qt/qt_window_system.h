#pragma once

#include <QApplication>

#include "platform/window_system.h"

// Qt's application object, and its event loop.
class QtWindowSystem : public WindowSystem {
 public:
  QtWindowSystem(int& argc, char** argv) : app_(argc, argv) {}
  int Run() override { return QApplication::exec(); }

 private:
  QApplication app_;
};
