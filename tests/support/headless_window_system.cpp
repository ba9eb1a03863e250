// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/headless_window_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/line_edit.h"
#include "tests/support/fake_form_host.h"

// Form hosts are the one service given in working form, as a new FakeFormHost owned by the caller.
// Run returns 0 without handling events, and CreateLineEdit throws instead of returning null.
int HeadlessWindowSystem::Run() {
  return 0;
}

std::unique_ptr<FormHost> HeadlessWindowSystem::CreateFormHost(TForm& form) {
  (void)form;
  return std::make_unique<FakeFormHost>();
}

std::unique_ptr<LineEdit> HeadlessWindowSystem::CreateLineEdit(TEdit& edit) {
  (void)edit;
  throw std::logic_error("an edit needs a window system");
}

void HeadlessWindowSystem::ShowMessageBox(const std::string& caption, const std::string& text) {
  // ADD_FAILURE records the failure and returns, so the caller goes on as if the box had been
  // dismissed.
  ADD_FAILURE() << "a message box " << caption << ": " << text;
}

void HeadlessWindowSystem::ShowErrorBox(const std::string& caption, const std::string& text) {
  ADD_FAILURE() << "an error box " << caption << ": " << text;
}
