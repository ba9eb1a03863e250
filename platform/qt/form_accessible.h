// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class AccessibilityBridge;
class TForm;

// A form's host widget as a window whose children are the form's controls,
// not the widget's own children, and last its news for screen readers.
class FormAccessible : public QAccessibleWidget {
 public:
  FormAccessible(QWidget* host, TForm& form, AccessibilityBridge& bridge);
  ~FormAccessible() override;

  // Tells a screen reader `news` by showing it as a notification.
  void Announce(const QString& news);

  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  // The news's interface, made on first demand.
  QAccessibleInterface* News() const;
  int ControlCount() const;

  TForm& form_;
  AccessibilityBridge& bridge_;
  mutable QAccessible::Id news_ = 0;
};
