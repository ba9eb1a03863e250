// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

class FormHost;
class LineEdit;
class TEdit;
class TForm;

// The window system under the forms, handed to the application object when
// the program starts: the core reaches windows, fields and boxes through it
// alone. Made before any form, it goes after the last.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Runs the event loop until the main form closes.
  virtual int Run() = 0;
  // The window a new form lives in.
  virtual std::unique_ptr<FormHost> CreateFormHost(TForm& form) = 0;
  // The text field behind `edit`, which it tells of every change of its text.
  virtual std::unique_ptr<LineEdit> CreateLineEdit(TEdit& edit) = 0;
  // The modal boxes, one OK button each, over the active form; when one
  // closes, that form is active again before the call returns. A message
  // has no icon and no sound; Enter and Esc close it.
  virtual void ShowMessageBox(const std::string& caption, const std::string& text) = 0;
  virtual void ShowErrorBox(const std::string& caption, const std::string& text) = 0;
};
