// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/button.h"

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/form.h"

// Turns mouse, keyboard and accessibility input into a shown press and clicks. The mouse and the
// space bar each have a flag, so letting go of one leaves the button down while the other holds
// it. Click comes last on each path, after the flags are settled, because its handler may destroy
// the button. Losing the focus or the mouse capture clears both flags, so a release that follows
// does not click.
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
  // A disabled button is drawn up even if a press is still recorded.
  look.down = press_.down && look.enabled;
  look.focused = look.enabled && Focused();
  canvas.DrawButton(ClientRect(), look, Caption());
}

void TButton::SetDown(bool down) {
  // clang-tidy 14 takes a bool bit-field for an int.
  // NOLINTNEXTLINE(readability-implicit-bool-conversion)
  if (press_.down == down) {
    return;
  }
  press_.down = down;
  Invalidate();
}

void TButton::CancelPress() {
  press_.mouse = false;
  press_.space = false;
  SetDown(false);
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  (void)shift;
  (void)x;
  (void)y;
  if (button != mbLeft || !IsEnabledInTree()) {
    return;
  }
  press_.mouse = true;
  SetDown(true);
}

void TButton::MouseMove(TShiftState shift, int x, int y) {
  (void)shift;
  if (press_.mouse) {
    // Dragging off the button shows it up unless space holds it. The mouse flag stays set, so
    // dragging back shows it down again and a release there clicks.
    SetDown(press_.space || ClientRect().Contains(x, y));
  }
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  (void)shift;
  if (button != mbLeft || !press_.mouse) {
    return;
  }
  press_.mouse = false;
  SetDown(press_.space);
  if (ClientRect().Contains(x, y)) {
    Click();
  }
}

void TButton::KeyDown(TKey key, TShiftState shift) {
  (void)shift;
  switch (key) {
    case VK_SPACE:
      press_.space = true;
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
  // Without the flag, the press began elsewhere or was cancelled, so this release must not click.
  if (key != VK_SPACE || !press_.space) {
    return;
  }
  press_.space = false;
  SetDown(press_.mouse);
  Click();
}

void TButton::FocusSibling(bool forward) {
  TForm* form = ParentForm();
  if (form == nullptr) {
    return;
  }
  TWinControl* next = form->NextInParent(this, forward);
  // With no other sibling to go to, the focus stays here.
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

std::string TButton::AccessibleName() const {
  return Caption().empty() ? TWinControl::AccessibleName() : Caption();
}

TAccessibleState TButton::AccessibleState() const {
  TAccessibleState state = TWinControl::AccessibleState();
  state.pressed = press_.down;
  return state;
}

TAccessibleActions TButton::AccessibleActions() const {
  return aaPress | TWinControl::AccessibleActions();
}

void TButton::DoAccessibleAction(TAccessibleActions action) {
  if (action != aaPress) {
    // A press on a hidden or disabled button is dropped, not handed to the base class.
    TWinControl::DoAccessibleAction(action);
  } else if (Showing() && IsEnabledInTree()) {
    Click();
  }
}
