#include "platform/button.h"

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/form.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetInitialBounds(0, 0, 75, 25);
}

bool TButton::Click() {
  return Application->Fire(OnClick, this);
}

void TButton::Paint(TCanvas& canvas) {
  ButtonLook look;
  look.enabled = IsEnabledInTree();
  look.down = down_ && look.enabled;
  look.focused = look.enabled && Focused();
  canvas.DrawButton(ClientRect(), look, Caption());
}

void TButton::SetDown(bool down) {
  if (down_ == down) {
    return;
  }
  down_ = down;
  Invalidate();
}

void TButton::CancelPress() {
  mousePressed_ = false;
  spacePressed_ = false;
  SetDown(false);
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  (void)shift;
  (void)x;
  (void)y;
  if (button != mbLeft || !IsEnabledInTree()) {
    return;
  }
  mousePressed_ = true;
  SetDown(true);
}

void TButton::MouseMove(TShiftState shift, int x, int y) {
  (void)shift;
  if (mousePressed_) {
    SetDown(spacePressed_ || ClientRect().Contains(x, y));
  }
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  (void)shift;
  if (button != mbLeft || !mousePressed_) {
    return;
  }
  mousePressed_ = false;
  SetDown(spacePressed_);
  if (ClientRect().Contains(x, y)) {
    Click();
  }
}

void TButton::KeyDown(TKey key, TShiftState shift) {
  (void)shift;
  switch (key) {
    case VK_SPACE:
      spacePressed_ = true;
      SetDown(true);
      break;
    case VK_RETURN:
      Click();
      break;
    case VK_LEFT:
    case VK_UP:
      FocusSibling(false);
      break;
    case VK_RIGHT:
    case VK_DOWN:
      FocusSibling(true);
      break;
    default:
      break;
  }
}

void TButton::KeyUp(TKey key, TShiftState shift) {
  (void)shift;
  if (key != VK_SPACE || !spacePressed_) {
    return;
  }
  spacePressed_ = false;
  SetDown(mousePressed_);
  Click();
}

void TButton::FocusSibling(bool forward) {
  TForm* form = ParentForm();
  if (form == nullptr) {
    return;
  }
  TWinControl* next = form->NextInParent(this, forward);
  if (next != nullptr && next != this) {
    form->FocusControl(next, TFocusReason::Other);
  }
}

void TButton::FocusLeft() {
  CancelPress();
}

void TButton::CaptureLost() {
  CancelPress();
}
