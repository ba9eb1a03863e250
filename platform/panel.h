// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/win_control.h"

// A container with a one-pixel raised bevel in the face colour and no text;
// BorderStyle bsSingle adds a sunken two-pixel edge around the client area.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* AOwner);

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  int ClientOffset() const override { return borderStyle_ == bsSingle ? 2 : 0; }

  // Fires when the size changes, and once when the form is first shown.
  TNotifyEvent OnResize;

  void Paint(TCanvas& canvas) override;
  bool Opaque() const override { return true; }
  TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Pane; }

 protected:
  void BoundsChanged(bool resized) override;
  void FirstShown() override { Resize(); }

 private:
  void Resize();
  TBorderStyle borderStyle_ = bsNone;
};
