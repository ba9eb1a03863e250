// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_window_system.h"

#include "platform/qt/program_icon.h"

QtWindowSystem::QtWindowSystem(int& argc, char** argv)
    : startupMessages_(argc > 0 ? argv[0] : nullptr), app_(argc, argv) {
  startupMessages_.Release();
  QApplication::setWindowIcon(ProgramIcon());
  // A Wayland shell finds the program's desktop entry, and with it its name
  // and icon, by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(DESKTOP_ENTRY_ID));
}

std::unique_ptr<WindowSystem> StartWindowSystem(int& argc, char** argv) {
  return std::make_unique<QtWindowSystem>(argc, argv);
}
