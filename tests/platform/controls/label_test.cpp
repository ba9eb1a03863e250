// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/qt/qt_paint_backend.h"
#include "tests/support/form_driver.h"

namespace {

// Holds a width and height together, so that one expectation compares both and a mismatch in
// either fails it.
struct Extent {
  int width;
  int height;
  bool operator==(const Extent&) const = default;
};

// The text's size as a canvas in that font measures it while painting.
Extent CanvasExtent(const TFont& font, const std::string& text) {
  // One pixel is enough, since text is only measured and never drawn. The image is declared before
  // the painter and so outlives it, as QPainter requires of its device.
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  QtPaintBackend backend(painter);
  TCanvas canvas(backend, {0, 0, 1, 1});
  canvas.Font() = font;
  return {canvas.TextWidth(text), canvas.TextHeight(text)};
}

Extent SizeOf(const TLabel& label) {
  return {label.Width(), label.Height()};
}

class LabelTest : public testing::Test {
 protected:
  LabelTest() {
    form->SetClientWidth(200);
    form->SetClientHeight(100);
    label->SetParent(form.get());
    label->SetLeft(20);
    label->SetTop(30);
  }

  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TLabel* label = new TLabel(form.get());
};

TEST_F(LabelTest, SizesItselfToItsCaptionInTheFormsFont) {
  // The position is checked along with the size: the label must grow and shrink from its top left
  // corner.
  for (const std::string caption : {"X", "=", "Старт!", "a longer caption"}) {
    SCOPED_TRACE(caption);
    label->SetCaption(caption);
    EXPECT_EQ(SizeOf(*label), CanvasExtent(form->Font(), caption));
    EXPECT_EQ(label->Left(), 20);
    EXPECT_EQ(label->Top(), 30);
  }
  label->SetCaption("");
  // An empty caption is measured as a single space, so the label keeps the height of a line
  // instead of collapsing.
  EXPECT_EQ(SizeOf(*label), CanvasExtent(form->Font(), " "));
}

TEST_F(LabelTest, TakesTheFontOfTheFormItIsPutOn) {
  TForm large(nullptr);
  large.Font().SetHeight(-24);
  // The form is given at construction, but that does not put the label on it; only SetParent does,
  // and until then the size stays 0 × 0.
  auto* moved = new TLabel(&large);
  moved->SetCaption("X");
  // Off a form there is no font to measure in.
  EXPECT_EQ(SizeOf(*moved), (Extent{0, 0}));
  moved->SetParent(&large);
  EXPECT_EQ(SizeOf(*moved), CanvasExtent(large.Font(), "X"));
  // Guards the check above: if both sides had been measured in the default font, they would agree
  // without the form's -24 having any effect.
  EXPECT_GT(moved->Height(), CanvasExtent(TFont(), "X").height);
}

TEST_F(LabelTest, PaintsItsColourBehindTheText) {
  label->SetColor(clRed);
  label->SetCaption("W");
  ShowForm(*form);
  const QImage image = ScreenOf(*form);
  int red = 0;
  int other = 0;
  for (int y = label->Top(); y < label->Top() + label->Height(); ++y) {
    for (int x = label->Left(); x < label->Left() + label->Width(); ++x) {
      // The conditional yields one of the two counters itself, not a copy, so the increment lands
      // in it.
      ++(PixelAt(image, x, y) == QColor(Qt::red) ? red : other);
    }
  }
  EXPECT_GT(red, other) << "mostly background";
  EXPECT_GT(other, 0) << "some text";
  // The pixels just left and right of the label must not be red, so the fill ends exactly at its
  // bounds.
  EXPECT_NE(PixelAt(image, label->Left() - 1, label->Top()), QColor(Qt::red));
  EXPECT_NE(PixelAt(image, label->Left() + label->Width(), label->Top()), QColor(Qt::red));
}

TEST_F(LabelTest, AClickOnItMovesNoFocus) {
  auto* button = new TButton(form.get());
  button->SetParent(form.get());
  button->SetBounds(100, 10, 75, 25);
  label->SetCaption("Label");
  ShowForm(*form);
  ASSERT_EQ(form->ActiveControl(), button);
  // The label's corner is at (20, 30), so this hits (22, 32), well away from the button at (100,
  // 10).
  ClickAt(*form, label->Left() + 2, label->Top() + 2);
  EXPECT_EQ(form->ActiveControl(), button);
}

}  // namespace
