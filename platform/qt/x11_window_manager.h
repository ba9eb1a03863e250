// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <functional>

class QObject;
class QWidget;

// What the program asks of an X11 window manager. Elsewhere, and without a
// window manager, Qt's own answers stand.

// The frame around `window`: on X11 the extents the window manager reports,
// none before it has framed the window; elsewhere Qt's idea.
QMargins WindowFrame(const QWidget& window);

// Calls `changed` whenever the X11 window manager tells `window` a new
// frame, for as long as `window` lives; elsewhere never.
void WatchFrame(QWidget& window, std::function<void()> changed);

// Calls `activated` whenever the X11 window manager makes `window` its
// active window, for as long as `listener` lives; elsewhere, and before
// `window` has its native window, never.
void WatchActivation(const QWidget& window, QObject& listener, std::function<void()> activated);

// Gives an X11 window's WM_NAME, which older tools read, the window's title
// in UTF-8 whatever the locale: Qt converts it to the locale's encoding,
// which under LANG=C keeps the UTF-8 bytes as Latin-1 text. Elsewhere, and
// before the window has its native window, nothing.
void SetOldToolsTitle(const QWidget& window);
