// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/panel.h"

#include "platform/application.h"
#include "platform/canvas.h"

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 185, 41);
}

void TPanel::SetBorderStyle(TBorderStyle style) {
  if (borderStyle_ == style) {
    return;
  }
  borderStyle_ = style;
  // ClientOffset depends on the style, so this must come after the new one is stored.
  Realign();
  Invalidate();
}

void TPanel::BoundsChanged(bool resized) {
  TWinControl::BoundsChanged(resized);
  // A mere move fires nothing, nor does a size set while loading; FirstShown fires the event
  // later.
  if (resized && !Loading()) {
    Resize();
  }
}

void TPanel::Resize() {
  Application->Fire(OnResize, this);
}

void TPanel::Paint(TCanvas& canvas) {
  TRect area{0, 0, Width(), Height()};
  canvas.Brush().SetColor(Color());
  canvas.FillRect(area);
  if (borderStyle_ == bsSingle) {
    canvas.DrawBevel(area, Bevel::Sunken);
    const int edge = ClientOffset();
    // At 185 by 41 this leaves (2, 2, 183, 39), so the raised bevel runs just inside the sunken
    // edge.
    area = {edge, edge, Width() - edge, Height() - edge};
  }
  canvas.DrawBevel(area, Bevel::Raised);
}
