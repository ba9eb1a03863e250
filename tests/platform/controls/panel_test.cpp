// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/panel.h"
#include "platform/qt/qt_paint_backend.h"
#include "tests/support/form_driver.h"

namespace {

class PanelTest : public testing::Test {
 protected:
  PanelTest() {
    form->SetClientWidth(300);
    form->SetClientHeight(200);
    panel->SetParent(form.get());
    panel->SetBounds(10, 10, 100, 50);
    // The handler counts for every test that keeps it. Resizes made while setting up may count
    // too, so a test that needs an exact number resets the counter or works from a known one.
    panel->OnResize = [this](TObject* sender) {
      EXPECT_EQ(sender, panel);
      ++resizes;
    };
  }

  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TPanel* panel = new TPanel(form.get());
  int resizes = 0;
};

TEST_F(PanelTest, ASingleBorderInsetsTheClientAreaByTwo) {
  auto* child = new TPanel(form.get());
  child->SetParent(panel);
  child->SetAlign(alClient);
  EXPECT_EQ(panel->ClientOffset(), 0);
  // A child's bounds are relative to its parent's client area, so with no border they start at 0
  // and fill the panel's 100 × 50.
  EXPECT_EQ(child->BoundsRect(), (TRect{0, 0, 100, 50}));

  panel->SetBorderStyle(bsSingle);
  // The border takes 2 on each side: 100 - 4 = 96 and 50 - 4 = 46. The child's own origin stays 0,
  // and the offset appears only in its place on the form, 10 + 2 = 12.
  EXPECT_EQ(panel->ClientOffset(), 2);
  EXPECT_EQ(panel->ClientWidth(), 96);
  EXPECT_EQ(panel->ClientHeight(), 46);
  // The aligned child follows the smaller client area.
  EXPECT_EQ(child->BoundsRect(), (TRect{0, 0, 96, 46}));
  EXPECT_EQ(child->FormLeft(), 12);
  EXPECT_EQ(child->FormTop(), 12);
}

TEST_F(PanelTest, ResizeFiresOnSizeChangesAfterLoadingOnly) {
  // The size does change here, from 100 × 50 to 120 × 60, but during loading, and EndLoading does
  // not make up for it.
  form->BeginLoading();
  panel->SetBounds(0, 0, 120, 60);
  form->EndLoading();
  EXPECT_EQ(resizes, 0);

  panel->SetBounds(5, 5, 120, 60);
  EXPECT_EQ(resizes, 0) << "a move is no resize";
  panel->SetWidth(121);
  EXPECT_EQ(resizes, 1);
  panel->SetHeight(61);
  EXPECT_EQ(resizes, 2);
  // The height is 61 already, so setting it again must not fire.
  panel->SetHeight(61);
  EXPECT_EQ(resizes, 2);
}

TEST_F(PanelTest, AnAlignedPanelResizesWithTheForm) {
  panel->SetAlign(alTop);
  // Aligning to the top may itself widen the panel from 100 to the form's 300, so the count starts
  // afresh before the change under test.
  resizes = 0;
  form->SetClientWidth(320);
  EXPECT_EQ(panel->Width(), 320);
  EXPECT_EQ(resizes, 1);
}

TEST_F(PanelTest, ResizeFiresOnceAtTheFirstShowing) {
  std::vector<std::string> order;
  auto* inner = new TPanel(form.get());
  inner->SetParent(panel);
  auto* second = new TPanel(form.get());
  second->SetParent(form.get());
  panel->SetName("Outer");
  inner->SetName("Inner");
  second->SetName("Second");
  // These handlers replace the fixture's. Each records the sender's name, so the list shows both
  // how often and in what order they fire: a parent, then its child, then the parent's sibling.
  for (TPanel* p : {panel, inner, second}) {
    p->OnResize = [&order](TObject* sender) {
      order.push_back(static_cast<TPanel*>(sender)->Name());
    };
  }
  ShowForm(*form);
  EXPECT_EQ(order, (std::vector<std::string>{"Outer", "Inner", "Second"}));
  // Showing a form that is already shown must add nothing to the list.
  form->Show();
  ProcessEvents();
  EXPECT_EQ(order.size(), 3u);
}

TEST_F(PanelTest, PaintsItsFaceWithARaisedBevelInsideASunkenEdge) {
  // Red sets the form apart from the greys of the panels, so a pixel of the form could not pass
  // for one of theirs.
  form->SetColor(clRed);
  auto* bordered = new TPanel(form.get());
  bordered->SetParent(form.get());
  bordered->SetBounds(150, 10, 100, 50);
  bordered->SetBorderStyle(bsSingle);
  ShowForm(*form);
  const QImage image = ScreenOf(*form);
  const QPalette palette = QApplication::palette();
  // As the 8-bit colours of the grabbed image.
  const QColor face = ToQColor(clBtnFace).toRgb();
  const QColor light = QColor(palette.color(QPalette::Active, QPalette::Light).rgb());
  const QColor dark = QColor(palette.color(QPalette::Active, QPalette::Dark).rgb());
  ASSERT_NE(light, dark);

  // Without a border: the bevel is the outermost pixel.
  EXPECT_EQ(PixelAt(image, 10, 10), light);
  EXPECT_EQ(PixelAt(image, 10, 58), light);
  EXPECT_EQ(PixelAt(image, 108, 10), light);
  EXPECT_EQ(PixelAt(image, 109, 10), dark);
  EXPECT_EQ(PixelAt(image, 10, 59), dark);
  EXPECT_EQ(PixelAt(image, 109, 59), dark);
  EXPECT_EQ(PixelAt(image, 11, 11), face);
  EXPECT_EQ(PixelAt(image, 60, 35), face);

  // With one: a sunken edge, dark along the top and left, then the bevel.
  EXPECT_LT(PixelAt(image, 150, 30).lightness(), face.lightness());
  EXPECT_LT(PixelAt(image, 200, 10).lightness(), face.lightness());
  EXPECT_LT(PixelAt(image, 151, 30).lightness(), face.lightness());
  EXPECT_GE(PixelAt(image, 249, 30).lightness(), face.lightness());
  EXPECT_GE(PixelAt(image, 200, 59).lightness(), face.lightness());
  // The edge is two pixels thick, so the bevel starts at 150 + 2 = 152 and 10 + 2 = 12 and ends at
  // 249 - 2 = 247 and 59 - 2 = 57.
  EXPECT_EQ(PixelAt(image, 152, 12), light);
  EXPECT_EQ(PixelAt(image, 247, 57), dark);
  EXPECT_EQ(PixelAt(image, 200, 35), face);
  // No text, whatever the caption.
  bordered->SetCaption("Text");
  const QImage captioned = ScreenOf(*form);
  // Only the panel's own rectangle is compared, pixel by pixel, with the picture taken before the
  // caption was set.
  EXPECT_EQ(captioned.copy(150, 10, 100, 50), image.copy(150, 10, 100, 50));
}

}  // namespace
