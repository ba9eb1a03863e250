// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/window_system.h"

class AccessibilityBridge;
class QApplication;

// Qt under the forms: the QApplication and its event loop, a widget for
// each form, a QLineEdit for each field, QMessageBoxes. The program's
// windows carry its icon. Its header names no Qt type, so that a program's
// entry can choose it without knowing Qt.
class QtWindowSystem : public WindowSystem {
 public:
  QtWindowSystem(int& argc, char** argv);
  ~QtWindowSystem() override;

  int Run() override;
  std::unique_ptr<FormHost> CreateFormHost(TForm& form) override;
  std::unique_ptr<LineEdit> CreateLineEdit(TEdit& edit) override;
  void ShowMessageBox(const std::string& caption, const std::string& text) override;
  void ShowErrorBox(const std::string& caption, const std::string& text) override;

 private:
  std::unique_ptr<QApplication> app_;
  // What assistive technology sees of every form, made after the
  // application and gone before it.
  std::unique_ptr<AccessibilityBridge> accessibility_;
  // What the event loop returned: the program's status, should its
  // teardown hang.
  int status_ = 0;
};
