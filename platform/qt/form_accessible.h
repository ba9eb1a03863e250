#pragma once

#include <QAccessibleWidget>

class TForm;

// A form's host widget as a window whose children are the form's controls,
// not the widget's own children.
class FormAccessible : public QAccessibleWidget {
 public:
  FormAccessible(QWidget* host, TForm& form);

  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  TForm& form_;
};
