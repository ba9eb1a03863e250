#include "platform/qt/qt_window_system.h"

#include <QApplication>

#include "platform/qt/accessibility_bridge.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_form_host.h"
#include "platform/qt/qt_line_edit.h"

QtWindowSystem::QtWindowSystem(int& argc, char** argv)
    : app_(std::make_unique<QApplication>(argc, argv)),
      accessibility_(std::make_unique<AccessibilityBridge>()) {
  QApplication::setWindowIcon(ProgramIcon());
  // A Wayland shell finds the program's desktop entry, and with it its name
  // and icon, by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(DESKTOP_ENTRY_ID));
}

QtWindowSystem::~QtWindowSystem() = default;

int QtWindowSystem::Run() {
  return QApplication::exec();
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
