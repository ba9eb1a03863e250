#pragma once

class QMessageBox;

// Shortens a box's text so that the box fits on its screen: a word wider
// than half the screen loses its middle to an ellipsis, and a text that still
// takes more lines than half the screen holds keeps only its two ends. Qt
// would clip such a text or make the box larger than the screen.
void FitTextOnScreen(QMessageBox& box);
