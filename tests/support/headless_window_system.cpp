// SPDX-License-Identifier: GPL-3.0-or-later
// What the Qt side provides, for the unit tests that run without a window
// system: a form gets a fake window, the event loop ends at once, and a box
// fails the test that showed it, since no unit test expects one.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/error_box.h"
#include "platform/form_host.h"
#include "platform/line_edit.h"
#include "platform/show_message.h"
#include "platform/window_system.h"
#include "tests/support/fake_form_host.h"

namespace {

class NoWindowSystem : public WindowSystem {
 public:
  int Run() override { return 0; }
};

}  // namespace

std::unique_ptr<FormHost> CreateFormHost(TForm&) {
  return std::make_unique<FakeFormHost>();
}

std::unique_ptr<WindowSystem> StartWindowSystem(int&, char**) {
  return std::make_unique<NoWindowSystem>();
}

std::unique_ptr<LineEdit> CreateLineEdit(TEdit&) {
  throw std::logic_error("an edit needs a window system");
}

void ShowMessage(const std::string& message) {
  ADD_FAILURE() << "a message box: " << message;
}

void ShowErrorBox(const std::string& caption, const std::string& text) {
  ADD_FAILURE() << "an error box " << caption << ": " << text;
}
