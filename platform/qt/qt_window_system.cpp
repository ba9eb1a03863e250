#include "platform/qt/qt_window_system.h"

std::unique_ptr<WindowSystem> StartWindowSystem(int& argc, char** argv) {
  return std::make_unique<QtWindowSystem>(argc, argv);
}
