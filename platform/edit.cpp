#include "platform/edit.h"

#include "platform/application.h"

void TEdit::Change() {
  if (!Loading()) {
    Application->Fire(OnChange, this);
  }
}

void TEdit::FocusEntered(TFocusReason reason) {
  FocusLineEdit(reason);
  // A click places the cursor where it lands; every other way in selects
  // the whole text, ready to be typed over.
  if (reason != TFocusReason::Mouse) {
    SelectAll();
  }
}
