// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_window_system.h"

#include <QApplication>
#include <chrono>

#include "platform/qt/accessibility_bridge.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_form_host.h"
#include "platform/qt/qt_line_edit.h"
#include "platform/qt/startup_messages.h"
#include "platform/qt/teardown_watchdog.h"

namespace {

// Without a display Qt's application object ends the program: its messages
// are held while it is made, so that the end is one line and status 1.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
  StartupMessages messages(argc > 0 ? argv[0] : nullptr);
  auto app = std::make_unique<QApplication>(argc, argv);
  messages.Release();
  return app;
}

}  // namespace

QtWindowSystem::QtWindowSystem(int& argc, char** argv)
    : app_(MakeApplication(argc, argv)), accessibility_(std::make_unique<AccessibilityBridge>()) {
  QApplication::setWindowIcon(ProgramIcon());
  // A Wayland shell finds the program's desktop entry, and with it its name
  // and icon, by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(DESKTOP_ENTRY_ID));
}

QtWindowSystem::~QtWindowSystem() {
  // Qt 6.4's Wayland client at times deadlocks as it stops its event
  // threads (one is left waiting for a read another prepared and never
  // made), most often on a busy machine. The program's windows are gone by
  // now and it has nothing to save, so a teardown that hangs ends it with
  // the loop's status.
  const TeardownWatchdog watchdog(status_, std::chrono::seconds(2));
  accessibility_.reset();
  app_.reset();
}

int QtWindowSystem::Run() {
  status_ = QApplication::exec();
  return status_;
}

std::unique_ptr<FormHost> QtWindowSystem::CreateFormHost(TForm& form) {
  return std::make_unique<QtFormHost>(form, *accessibility_);
}

std::unique_ptr<LineEdit> QtWindowSystem::CreateLineEdit(TEdit& edit) {
  return std::make_unique<QtLineEdit>(edit, *accessibility_);
}

void QtWindowSystem::ShowMessageBox(const std::string& caption, const std::string& text) {
  ::ShowMessageBox(caption, text);
}

void QtWindowSystem::ShowErrorBox(const std::string& caption, const std::string& text) {
  ::ShowErrorBox(caption, text);
}
