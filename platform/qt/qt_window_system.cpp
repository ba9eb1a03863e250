/*
 * Starts Qt's application object, then gives it the icon that windows without their own show.
 */
#include "platform/qt/qt_window_system.h"

#include "platform/qt/program_icon.h"

QtWindowSystem::QtWindowSystem(int& argc, char** argv) : app_(argc, argv) {
  QApplication::setWindowIcon(ProgramIcon());
}

std::unique_ptr<WindowSystem> StartWindowSystem(int& argc, char** argv) {
  return std::make_unique<QtWindowSystem>(argc, argv);
}
