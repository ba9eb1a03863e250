// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/win_control.h"

// A push button drawn by the running style. A left mouse press focuses it
// and shows it down; the click fires on release inside it. Space presses it on
// key-down and clicks on key-up; Enter clicks. The arrow keys move the focus
// to the next or previous focusable sibling, wrapping.
class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* AOwner);

  TNotifyEvent OnClick;
  // Fires OnClick, through the application's error handling; false when the
  // handler destroyed the button.
  bool Click();

  bool Down() const { return press_.down; }

  void Paint(TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(TKey key, TShiftState shift) override;
  void KeyUp(TKey key, TShiftState shift) override;
  void FocusLeft() override;
  void CaptureLost() override;

  TAccessibleRole AccessibleRole() const override { return TAccessibleRole::PushButton; }
  // Its caption; without one, what it stands for.
  std::string AccessibleName() const override;
  TAccessibleState AccessibleState() const override;
  TAccessibleActions AccessibleActions() const override;
  // Press clicks the button while it is showing and enabled.
  void DoAccessibleAction(TAccessibleActions action) override;

 protected:
  void CaptionChanged() override { Invalidate(); }

 private:
  void SetDown(bool down);
  // Focus loss, disabling or hiding ends a press without a click.
  void CancelPress();
  void FocusSibling(bool forward);

  // Shown down, and which of the mouse and the space bar holds it so.
  struct PressState {
    bool down : 1 = false;
    bool mouse : 1 = false;
    bool space : 1 = false;
  };
  PressState press_;
};
