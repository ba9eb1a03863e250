// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/control.h"

// A text that sizes itself to its caption and paints its colour behind it.
class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* AOwner);

  void Paint(TCanvas& canvas) override;
  bool Opaque() const override { return true; }
  TAccessibleRole AccessibleRole() const override { return TAccessibleRole::StaticText; }
  std::string AccessibleName() const override { return Caption(); }

 protected:
  void CaptionChanged() override;
  void PlacementChanged() override;

 private:
  // Width and height of the caption in the form's font.
  void AdjustSize();
};
