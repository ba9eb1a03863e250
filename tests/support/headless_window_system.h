// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window_system.h"

// The unit tests' window system, which shows nothing: a form gets a fake
// window, the event loop ends at once, an edit can't be made, and a box
// fails the test that showed it, since no unit test expects one.
class HeadlessWindowSystem : public WindowSystem {
 public:
  int Run() override;
  std::unique_ptr<FormHost> CreateFormHost(TForm& form) override;
  std::unique_ptr<LineEdit> CreateLineEdit(TEdit& edit) override;
  void ShowMessageBox(const std::string& caption, const std::string& text) override;
  void ShowErrorBox(const std::string& caption, const std::string& text) override;
};
