// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "platform/line_edit.h"
#include "platform/win_control.h"

// A single-line text field: the one control with a field of the window
// system's own, kept at the control's place. Focus other than by a mouse
// click selects all of its text; Tab goes back to the form's tab order.
class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* AOwner);
  ~TEdit() override;

  std::string Text() const;
  void SetText(const std::string& text);
  // Fires on every change of the text, typed or set, except while loading.
  TNotifyEvent OnChange;
  // The field's text changed: fires OnChange unless a layout is loading.
  void Change();

  // What assistive technology calls the field; its text, caret and
  // selection are the window system's field's own.
  void SetAccessibleName(const std::string& name) { accessibleName_ = name; }
  TAccessibleRole AccessibleRole() const override { return TAccessibleRole::EditableText; }
  std::string AccessibleName() const override { return accessibleName_; }

  void SelectAll();
  int SelStart() const;
  int SelLength() const;

  void FocusEntered(TFocusReason reason) override;
  void FocusLeft() override;

 protected:
  void EnabledChanged() override;
  void PlacementChanged() override;
  // The form's font may have changed since the edit was placed.
  void FirstShown() override;

 private:
  std::unique_ptr<LineEdit> lineEdit_;
  std::string accessibleName_;
};
