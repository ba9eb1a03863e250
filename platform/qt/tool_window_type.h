#pragma once

class QWidget;

// Tells an X11 window manager, before `window` is mapped, that it is a tool
// window: framed, with a title and a close box, and never minimised. Window
// managers decide whether to offer minimising by the window's type alone.
// Elsewhere it does nothing.
void MarkAsToolWindow(QWidget& window);
