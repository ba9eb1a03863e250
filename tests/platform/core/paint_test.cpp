// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/form.h"
#include "platform/qt/qt_form_host.h"
#include "platform/qt/qt_paint_backend.h"
#include "tests/platform/core/probe_control.h"
#include "tests/support/fake_form_host.h"
#include "tests/support/form_driver.h"
#include "tests/support/paint_counter.h"

namespace {

// Checks which controls a form paints, in what order and within which bounds. Some tests paint a
// chosen area into an image and compare its pixels and the probes' log; the others show the form,
// change its controls, and then read the screen or count the paints. This colour fills the image
// beforehand; no control here uses it, so a pixel that still has it was not painted.
constexpr QRgb kUntouched = 0xFFFF00FF;

// `top` overlaps `bottom`; `child` sticks out of `box`'s client area; `far`
// lies outside the window.
class PaintTest : public testing::Test {
 protected:
  PaintTest() {
    form.SetClientWidth(200);
    form.SetClientHeight(100);
    form.SetColor(clWhite);
    bottom = new Probe(&form, &form, "bottom", log, {10, 10, 50, 50});
    bottom->SetColor(clRed);
    top = new Probe(&form, &form, "top", log, {30, 30, 50, 50});
    top->SetColor(clBlue);
    box = new Box(&form, &form, "box", log, {100, 10, 60, 60});
    box->clientOffset = 2;
    box->SetColor(0x00FF00);
    child = new Probe(&form, box, "child", log, {40, 40, 40, 40});
    child->SetColor(clBlack);
    far = new Probe(&form, &form, "far", log, {1000, 1000, 20, 20});
  }

  // Paints the form without showing it. The image has the size of the form's client area, so a
  // pixel's position is also its position on the form.
  QImage Paint(const TRect& dirty) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(kUntouched);
    QPainter painter(&image);
    QtPaintBackend backend(painter);
    TCanvas canvas(backend, {0, 0, 200, 100});
    FakeFormHost::PaintArea(form, canvas, dirty);
    return image;
  }

  // Declared before the form to outlive it, as the probes hold a reference to the log.
  EventLog log;
  TForm form{nullptr};
  Probe *bottom, *top, *child, *far;
  Box* box;
};

TEST_F(PaintTest, ControlsArePaintedInZOrderClippedToTheirParents) {
  const QImage image = Paint({0, 0, 200, 100});
  EXPECT_EQ(log,
            (std::vector<std::string>{"bottom paint", "top paint", "box paint", "child paint"}));
  EXPECT_EQ(image.pixel(5, 5), QColor(Qt::white).rgb());
  EXPECT_EQ(image.pixel(15, 15), QColor(Qt::red).rgb());
  // Both `bottom` and `top` cover this pixel; `top`, created later, is painted over it.
  EXPECT_EQ(image.pixel(35, 35), QColor(Qt::blue).rgb());
  // The box's client area starts at (102, 12); the child at (142, 52) is cut
  // at the client area's edge (158, 68), and the border stays the box's.
  EXPECT_EQ(image.pixel(150, 60), QColor(Qt::black).rgb());
  EXPECT_EQ(image.pixel(158, 60), QColor(Qt::green).rgb());
  EXPECT_EQ(image.pixel(150, 68), QColor(Qt::green).rgb());
  // Right of the box, which ends at 160, but inside the child's full width, which would reach 182
  // if it weren't cut.
  EXPECT_EQ(image.pixel(165, 60), QColor(Qt::white).rgb());
  EXPECT_EQ(image.pixel(150, 75), QColor(Qt::white).rgb());
}

TEST_F(PaintTest, OnlyWhatMeetsTheDirtyAreaIsPainted) {
  const QImage image = Paint({0, 0, 25, 25});
  EXPECT_EQ(log, (std::vector<std::string>{"bottom paint"}));
  EXPECT_EQ(image.pixel(20, 20), QColor(Qt::red).rgb());
  // The right and bottom edges of the dirty area are exclusive: pixel 24 is the last one in it.
  EXPECT_EQ(image.pixel(25, 20), kUntouched);
  EXPECT_EQ(image.pixel(20, 25), kUntouched);

  log.clear();
  // This area lies wholly within the child, yet the box beneath is painted too, and before it.
  Paint({145, 55, 150, 60});
  EXPECT_EQ(log, (std::vector<std::string>{"box paint", "child paint"}));
}

TEST_F(PaintTest, HiddenControlsAndTheirChildrenAreNotPainted) {
  top->Hide();
  box->Hide();
  const QImage image = Paint({0, 0, 200, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"bottom paint"}));
  // `top` covered this pixel of `bottom` until it was hidden.
  EXPECT_EQ(image.pixel(55, 55), QColor(Qt::red).rgb());
  EXPECT_EQ(image.pixel(150, 60), QColor(Qt::white).rgb());
}

// Hiding a crowd of small controls at once paints all their places, and
// what was beneath them shows on the screen.
TEST_F(PaintTest, ManyHiddenControlsLeaveNothingOfThemOnTheScreen) {
  // The 200 cells stand 10 pixels apart and are 9 wide and high, so they spread over the whole
  // client area with gaps of one pixel.
  std::vector<Probe*> cells;
  for (int row = 0; row < 10; ++row) {
    for (int col = 0; col < 20; ++col) {
      cells.push_back(new Probe(&form, &form, "", log, {col * 10, row * 10, 9, 9}));
      cells.back()->SetColor(0x808080);
    }
  }
  ShowForm(form);
  for (Probe* cell : cells) {
    cell->Hide();
  }
  const QImage screen = ScreenOf(form);
  // QImage holds images of different formats to be unequal, so the grabbed one is converted first.
  EXPECT_EQ(screen, GrabForm(form).convertToFormat(screen.format()));
  EXPECT_EQ(PixelAt(screen, 195, 95), QColor(Qt::white));
  EXPECT_EQ(PixelAt(screen, 15, 15), QColor(Qt::red));
}

TEST_F(PaintTest, ChangesOutsideTheWindowOrThatChangeNothingPaintNothing) {
  ShowForm(form);
  // Created after the form is shown, so that the first paint isn't counted.
  PaintCounter counter(HostWidget(form));
  far->Hide();
  far->Show();
  far->SetLeft(2000);
  top->Show();
  top->SetBounds(30, 30, 50, 50);
  top->SetColor(clBlue);
  // Repaints asked for are delivered by the event loop, so the count means something only once the
  // events have run.
  ProcessEvents();
  EXPECT_EQ(counter.count, 0);
  // Out of the box's client area: its old place is painted once, and moving
  // it on under the box's border paints nothing.
  child->SetLeft(70);
  // The child now starts at 102 + 70 = 172, past the client area's edge at 158, so only the place
  // it left needs painting.
  ProcessEvents();
  EXPECT_EQ(counter.count, 1);
  child->SetLeft(80);
  ProcessEvents();
  EXPECT_EQ(counter.count, 1);
}

TEST_F(PaintTest, AMoveRepaintsTheOldAndTheNewPlace) {
  ShowForm(form);
  // Moves `top` from 30..80 to 120..170 across. The old place is looked at both on the bare form
  // and over `bottom`.
  top->SetLeft(120);
  const QImage screen = ScreenOf(form);
  EXPECT_EQ(PixelAt(screen, 65, 45), QColor(Qt::white));
  EXPECT_EQ(PixelAt(screen, 55, 45), QColor(Qt::red));
  // The box covers part of the new place but ends at 70 down, so at 75 `top` shows.
  EXPECT_EQ(PixelAt(screen, 125, 75), QColor(Qt::blue));
  EXPECT_EQ(PixelAt(screen, 165, 75), QColor(Qt::blue));
}

}  // namespace
