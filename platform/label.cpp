// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/label.h"

#include "platform/canvas.h"
#include "platform/form.h"

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {}

void TLabel::CaptionChanged() {
  AdjustSize();
  Invalidate();
}

void TLabel::PlacementChanged() {
  // On another form the font may be another.
  AdjustSize();
}

void TLabel::AdjustSize() {
  // Off a form there is no font to measure in; the label sizes itself once
  // it is put on one.
  const TForm* form = ParentForm();
  if (form == nullptr) {
    return;
  }
  // An empty caption keeps the size of a blank, so the label does not vanish
  // to nothing under the mouse.
  const std::string measured = Caption().empty() ? " " : Caption();
  SetBounds(Left(), Top(), form->TextWidth(form->Font(), measured), form->TextHeight(form->Font()));
}

void TLabel::Paint(TCanvas& canvas) {
  canvas.Brush().SetColor(Color());
  if (!IsEnabledInTree()) {
    canvas.Font().SetColor(clGrayText);
  }
  canvas.TextRect(ClientRect(), 0, 0, Caption());
}
