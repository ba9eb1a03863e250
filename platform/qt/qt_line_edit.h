// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include "platform/line_edit.h"

class AccessibilityBridge;
class TControl;
class TEdit;

// The QLineEdit behind a TEdit, a child of the form's host widget, and the
// watcher that keeps Qt's focus and keys in step with the form's. The host
// may destroy the line edit first when the form goes; hence the QPointer.
class QtLineEdit : public QObject, public LineEdit {
 public:
  // Assistive technology finds `accessibility` through the line edit.
  QtLineEdit(TEdit& owner, AccessibilityBridge& accessibility);
  ~QtLineEdit() override;

  std::string Text() const override;
  void SetText(const std::string& text) override;
  void SelectAll() override;
  int SelStart() const override;
  int SelLength() const override;
  void TakeFocus(TFocusReason reason) override;
  void LoseFocus() override;
  void Sync() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the line edit has Qt's focus, or gets it back when its window
  // is active again.
  bool HoldsQtFocus() const;
  void HandFocusToHost();
  bool KeyPress(const QKeyEvent& key);
  void FocusIn(Qt::FocusReason reason);
  bool FocusOut(Qt::FocusReason reason);

  TEdit& owner_;
  QPointer<QLineEdit> widget_;
  // Set while the form gives the edit the focus, so that the Qt focus event
  // this causes is not taken for a click.
  bool entering_ = false;
  // While the edit's change handler runs: set when it destroys the edit.
  bool* destroyedInChange_ = nullptr;
};

// The Qt line edit of a field, or nullptr when it has none: on its form's
// host widget, or on `host`.
QLineEdit* LineEditWidget(const TControl& field);
QLineEdit* LineEditWidget(const QWidget& host, const TControl& field);
// The field of a Qt line edit, or nullptr when it is none's, and the bridge
// that tells of it.
TControl* FieldOfLineEdit(const QLineEdit& lineEdit);
AccessibilityBridge* BridgeOfLineEdit(const QLineEdit& lineEdit);
