// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <Qt>

class TForm;

// Drives a form's host widget with real Qt events at client positions, and
// reads back what it painted.

// Shows the form and waits until its window is exposed.
void ShowForm(TForm& form);
// Runs the pending events, paints included.
void ProcessEvents();
// The form's client area as the screen shows it once the pending paints are
// done: the window's own backing store, which holds only what the paint
// events really painted. Checks that a step repaints something read this.
QImage ScreenOf(TForm& form);
// The form's client area painted afresh, all of it: a whole picture, blind
// to what a step failed to repaint.
QImage GrabForm(TForm& form);
QColor PixelAt(const QImage& image, int x, int y);

void ClickAt(TForm& form, int x, int y, Qt::MouseButton button = Qt::LeftButton);
void PressAt(TForm& form, int x, int y, Qt::MouseButton button = Qt::LeftButton);
void ReleaseAt(TForm& form, int x, int y, Qt::MouseButton button = Qt::LeftButton);
void MoveTo(TForm& form, int x, int y);
// A key press and release, sent where Qt's focus is in the form's window
// (the host itself, or a line edit on it).
void TypeKey(TForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types the text character by character, any character, not only ASCII.
void TypeText(TForm& form, const char* utf8);
