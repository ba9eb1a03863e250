// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/edit.h"

#include "platform/application.h"

TEdit::TEdit(TComponent* AOwner)
    : TWinControl(AOwner), lineEdit_(Application->Windows().CreateLineEdit(*this)) {
  SetTabStop(true);
  SetBounds(0, 0, 121, 21);
}

TEdit::~TEdit() = default;

std::string TEdit::Text() const {
  return lineEdit_->Text();
}

void TEdit::SetText(const std::string& text) {
  lineEdit_->SetText(text);
}

void TEdit::Change() {
  if (!Loading()) {
    Application->Fire(OnChange, this);
  }
}

void TEdit::SelectAll() {
  lineEdit_->SelectAll();
}

int TEdit::SelStart() const {
  return lineEdit_->SelStart();
}

int TEdit::SelLength() const {
  return lineEdit_->SelLength();
}

void TEdit::FocusEntered(TFocusReason reason) {
  // The form already counts this edit as focused here.
  lineEdit_->TakeFocus(reason);
  // A click places the cursor where it lands; every other way in selects
  // the whole text, ready to be typed over.
  if (reason != TFocusReason::Mouse) {
    SelectAll();
  }
}

void TEdit::FocusLeft() {
  // The form has cleared its focused control before this call, so ActiveControl() no longer
  // returns this edit.
  lineEdit_->LoseFocus();
}

void TEdit::EnabledChanged() {
  lineEdit_->Sync();
}

void TEdit::PlacementChanged() {
  lineEdit_->Sync();
}

void TEdit::FirstShown() {
  // Runs before the form's OnShow.
  lineEdit_->Sync();
}
