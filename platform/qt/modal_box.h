#pragma once

class QMessageBox;

// Runs a message box's modal loop. When it closes, the form that was active
// is activated again before this returns, so that its focus is decided with
// the state of that moment.
void RunModalBox(QMessageBox& box);
