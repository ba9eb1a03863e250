#include "platform/edit.h"

#include "platform/application.h"

void TEdit::Change() {
  if (Loading() || !OnChange) {
    return;
  }
  const TNotifyEvent handler = OnChange;
  Application->Dispatch([&handler, this] { handler(this); });
}

void TEdit::FocusEntered(TFocusReason reason) {
  FocusLineEdit(reason);
  // A click places the cursor where it lands; every other way in selects
  // the whole text, ready to be typed over.
  if (reason != TFocusReason::Mouse) {
    SelectAll();
  }
}
