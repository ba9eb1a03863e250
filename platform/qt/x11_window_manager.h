// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <functional>

class QWidget;

// What the program asks of an X11 window manager. Elsewhere, and without a
// window manager, Qt's own answers stand.

// The frame around `window`: on X11 the extents the window manager reports,
// none before it has framed the window; elsewhere Qt's idea.
QMargins WindowFrame(const QWidget& window);

// Calls `changed` whenever the X11 window manager tells `window` a new
// frame, for as long as `window` lives; elsewhere never.
void WatchFrame(QWidget& window, std::function<void()> changed);
