#pragma once

class QWidget;
class TForm;

// The one Qt widget of a form: it paints the form's controls and passes the
// mouse and the keyboard to the form. Controls that need a real Qt widget
// (a line edit) make it a child of this one.
QWidget* HostWidget(const TForm& form);
