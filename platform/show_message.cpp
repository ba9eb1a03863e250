// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/show_message.h"

#include "platform/application.h"

void ShowMessage(const std::string& message) {
  // With no application object there is no window system to show it in.
  if (Application != nullptr) {
    Application->Windows().ShowMessageBox(Application->Title(), message);
  }
}
