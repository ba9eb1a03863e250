// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The modal boxes as QMessageBoxes, over the active form's window: a
// message without icon or sound, and the error box.
void ShowMessageBox(const std::string& caption, const std::string& text);
void ShowErrorBox(const std::string& caption, const std::string& text);
