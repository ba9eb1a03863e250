// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The error box: a modal box with the error icon, the text and one OK
// button. When it closes the active form is activated again before this
// returns.
void ShowErrorBox(const std::string& caption, const std::string& text);
