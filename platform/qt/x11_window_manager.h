#pragma once

#include <QMargins>

class QWidget;

// What the program tells an X11 window manager, and what it asks of it.
// Elsewhere, and without a window manager, Qt's own answers stand.

// Tells the window manager, before `window` is mapped, that it is a tool
// window: framed, with a title and a close box, and never minimised. Window
// managers decide whether to offer minimising by the window's type alone.
void MarkAsToolWindow(QWidget& window);

// The frame around `window`: on X11 the extents the window manager reports,
// none before it has framed the window; elsewhere Qt's idea.
QMargins WindowFrame(const QWidget& window);
