// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMessageBox;

// Shortens a box's text so that the box fits on its screen, as laid out
// within half the screen's width and height: a run without white space too
// wide for a line loses its middle to an ellipsis, and a text that still
// takes too many lines keeps only its two ends. Qt would clip such a text or
// make the box larger than the screen.
void FitTextOnScreen(QMessageBox& box);
