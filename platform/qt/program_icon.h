// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The icon the program carries as its resource ":/main-icon.svg", drawn at
// the sizes window managers and task bars ask for; a null icon when the
// program carries none.
QIcon ProgramIcon();
