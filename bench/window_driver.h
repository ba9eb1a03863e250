// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <chrono>
#include <string>

class QWidget;

// How the benchmark drives a real top-level window: through the window
// system's own input path, and with every step ending on pixels that are on
// the screen (offscreen: in the flushed backing store).

using Clock = std::chrono::steady_clock;
double MicrosSince(Clock::time_point start);

// Throws std::runtime_error naming what failed.
void Check(bool condition, const std::string& what);

// Shows a top-level window, waits until it is exposed and painted, and puts
// the pointer over it, as a player's would be.
void ShowAndWait(QWidget& window);
void HideWindow(QWidget& window);
// Runs the pending events, paints what is dirty now rather than at the next
// update request, and waits until the window system has the pixels.
void FinishPaint(QWidget& window);
// A pixel of the window's client area as the window system holds it; the
// window is not painted for it.
QColor ScreenPixel(QWidget& window, QPoint at);
// Moves the real pointer to a client position and lets the window react.
void MovePointer(QWidget& window, QPoint at);
// A left click at a client position, delivered as the window system would.
void Click(QWidget& window, QPoint at);
