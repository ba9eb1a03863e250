#include "platform/label.h"

#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/qt/text_metrics.h"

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
  const TForm* form = ParentForm();
  const TFont font = form != nullptr ? form->Font() : TFont();
  // An empty caption keeps the size of a blank, so the label does not vanish
  // to nothing under the mouse.
  const std::string measured = Caption().empty() ? " " : Caption();
  SetBounds(Left(), Top(), TextWidthInFont(font, measured), TextHeightInFont(font));
}

void TLabel::Paint(TCanvas& canvas) {
  canvas.Brush().SetColor(Color());
  if (!IsEnabledInTree()) {
    canvas.Font().SetColor(clGrayText);
  }
  canvas.TextRect(ClientRect(), 0, 0, Caption());
}
