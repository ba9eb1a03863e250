// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A modal box captioned with the application's title: the text, no icon,
// no sound, one OK button that Enter and Esc press, centred on the screen.
// The windows behind keep painting. When it closes the active form is
// activated again before this returns.
void ShowMessage(const std::string& message);
