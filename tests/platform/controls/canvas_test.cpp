// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/qt/font_cache.h"
#include "platform/qt/qt_paint_backend.h"
#include "tests/support/recording_paint_backend.h"

namespace {

// A white image with a painter and a canvas on it.
class CanvasTest : public testing::Test {
 protected:
  CanvasTest() { image.fill(Qt::white); }

  // The order of these four matters: each is built on the one before it. They are destroyed in
  // reverse, so the painter is gone before the image it paints on.
  QImage image{100, 80, QImage::Format_RGB32};
  QPainter painter{&image};
  QtPaintBackend backend{painter};
  TCanvas canvas{backend, {0, 0, 100, 80}};
};

TEST_F(CanvasTest, FillRectLeavesTheRightAndBottomEdgesOut) {
  canvas.Brush().SetColor(clRed);
  // Covers columns 2 to 4 and rows 3 to 6. The checks take the first and last pixel inside, then
  // the first one past the right and the bottom edge.
  canvas.FillRect({2, 3, 5, 7});
  // Ends the painting before the pixels are read.
  painter.end();
  EXPECT_EQ(image.pixelColor(2, 3), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(4, 6), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(5, 6), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(4, 7), QColor(Qt::white));
}

TEST_F(CanvasTest, TextRectFillsTheRectangleAndClipsTheTextToIt) {
  canvas.Brush().SetColor(0x00FF00);
  canvas.Font().SetHeight(-30);
  canvas.Font().SetColor(clBlue);
  canvas.TextRect({10, 10, 30, 40}, 12, 10, "WWWW");
  painter.end();
  int blue = 0;
  for (int y = 10; y < 40; ++y) {
    for (int x = 10; x < 30; ++x) {
      const QColor c = image.pixelColor(x, y);
      // Smoothed glyph edges mix blue into the green, so a pixel may have lost some green as long
      // as it has gained some blue.
      EXPECT_TRUE(c.green() == 0xFF || c.blue() > 0) << x << "," << y;
      blue += c.blue() > 0x80 ? 1 : 0;
    }
  }
  EXPECT_GT(blue, 0);
  // The text runs on far to the right of the rectangle, but draws nothing
  // there.
  for (int y = 0; y < 80; ++y) {
    for (int x = 30; x < 100; ++x) {
      ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    }
  }
}

TEST_F(CanvasTest, MeasuresTextInItsFont) {
  EXPECT_EQ(canvas.TextWidth(""), 0);
  const int narrow = canvas.TextWidth("i");
  const int wide = canvas.TextWidth("WWW");
  EXPECT_GT(wide, narrow);
  const int height = canvas.TextHeight("x");
  EXPECT_GE(height, 11);
  // The font is changed in place through the reference, and the next measurement has to follow it
  // instead of repeating the earlier result.
  canvas.Font().SetHeight(-22);
  EXPECT_GT(canvas.TextHeight("x"), height);
  EXPECT_GT(canvas.TextWidth("WWW"), wide);
}

// The form's face is a Windows one that most systems lack: it is drawn in
// the installed face Qt chooses for it, named outright, and texts in any
// script measure as Qt measures them in the face asked for.
TEST_F(CanvasTest, AFaceTheSystemLacksIsDrawnInTheFaceQtChoosesForIt) {
  TFont font;
  font.SetName("MS Sans Serif");
  font.SetHeight(-11);
  // The family that the cache settles on must be an installed one, even though the name asked for
  // may not be.
  EXPECT_TRUE(QFontDatabase::hasFamily(FontCache::For(font).font.family()));
  canvas.Font() = font;
  // Qt's own measure of the font as asked for, with its substitute chosen by Qt. Equal widths, in
  // Latin and Cyrillic, show that the cache picked a face that measures the same.
  const QFontMetrics asked(ToQFont(font));
  for (const char* text : {"X", "Старт!", "Вы проиграли!", "25 = 0x19"}) {
    EXPECT_EQ(canvas.TextWidth(text), asked.horizontalAdvance(QString::fromUtf8(text))) << text;
  }
}

TEST_F(CanvasTest, ClipRectIsThePaintedAreaInTheControlsCoordinates) {
  EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 100, 80}));
  // Moves the origin to (10, 20) while the clip is given in the painter's coordinates. The control
  // sees it shifted back: 15 - 10 = 5, 25 - 20 = 5, 45 - 10 = 35 and 65 - 20 = 45.
  canvas.Place(10, 20, {15, 25, 45, 65});
  EXPECT_EQ(canvas.ClipRect(), (TRect{5, 5, 35, 45}));
}

TEST_F(CanvasTest, NothingIsDrawnOutsideTheClip) {
  canvas.Place(10, 20, {15, 25, 45, 65});
  canvas.Brush().SetColor(clRed);
  // Reaches past the clip on every side, so the clip alone decides which pixels change.
  canvas.FillRect({0, 0, 100, 100});
  canvas.TextRect({0, 0, 100, 100}, 0, 0, "WWWWWWWW");
  painter.end();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool inside = x >= 15 && x < 45 && y >= 25 && y < 65;
      EXPECT_EQ(image.pixelColor(x, y) == QColor(Qt::white), !inside) << x << "," << y;
    }
  }
}

TEST_F(CanvasTest, FocusRectIsADottedOutlineThatInvertsWhatIsUnder) {
  // The outline runs through columns 2 and 7 and rows 2 and 5, because the right and bottom edges
  // are left out. A pixel on it is a dot where x + y is even: (2, 2) is one and (3, 2) is not.
  const TRect rect{2, 2, 8, 6};
  canvas.DrawFocusRect(rect);
  // A copy of its own, so the second drawing below does not alter it.
  const QImage once = image.copy();
  canvas.DrawFocusRect(rect);
  painter.end();
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool edge = rect.Contains(x, y) && (x == 2 || x == 7 || y == 2 || y == 5);
      const bool dot = edge && (x + y) % 2 == 0;
      EXPECT_EQ(once.pixelColor(x, y), dot ? QColor(Qt::black) : QColor(Qt::white))
          << x << "," << y;
    }
  }
  // Drawn again, it is gone.
  QImage white(image.size(), image.format());
  white.fill(Qt::white);
  EXPECT_EQ(image, white);
}

// What reaches the back end while fills are held: only the last of fills
// that cover each other, and each fill before whatever is drawn after it.
TEST(HeldFills, ReachTheBackEndOnlyWhenNotCoveredByTheNextFill) {
  // Each entry draws on a canvas that holds its fills and lists the calls the back end should get,
  // in order. A fill is dropped only if the next one covers it, so a small fill inside a larger
  // one leaves both.
  const struct {
    const char* name;
    // A plain function pointer is enough, as none of the lambdas captures anything.
    void (*draw)(TCanvas&);
    std::vector<std::string> calls;
  } cases[] = {
      {"a fill covered by the next",
       [](TCanvas& c) {
         c.FillRect({0, 0, 20, 20});
         c.Brush().SetColor(0xF0F0F0);
         c.FillRect({0, 0, 20, 20});
       },
       {"fill 0,0,20,20 f0f0f0"}},
      {"a fill beside the next",
       [](TCanvas& c) {
         c.FillRect({0, 0, 20, 20});
         c.FillRect({21, 0, 41, 20});
       },
       {"fill 0,0,20,20 ff", "fill 21,0,41,20 ff"}},
      {"a larger fill, then one inside it",
       [](TCanvas& c) {
         c.FillRect({0, 0, 20, 20});
         c.FillRect({0, 0, 5, 5});
       },
       {"fill 0,0,20,20 ff", "fill 0,0,5,5 ff"}},
      {"a fill under a text, both on one cell",
       [](TCanvas& c) {
         c.FillRect({0, 0, 20, 20});
         c.TextRect({0, 0, 20, 20}, 7, 3, "B");
       },
       {"fill 0,0,20,20 ff", "text 7,3 'B' 0,0,20,20"}},
      {"a fill under a focus mark",
       [](TCanvas& c) {
         c.FillRect({0, 0, 20, 20});
         c.DrawFocusRect({0, 0, 20, 20});
       },
       {"fill 0,0,20,20 ff", "focus 0,0,20,20 0,0,100,80"}},
      {"a text, then a fill over it",
       [](TCanvas& c) {
         c.TextRect({0, 0, 20, 20}, 7, 3, "B");
         c.FillRect({0, 0, 20, 20});
       },
       {"fill 0,0,20,20 ff", "text 7,3 'B' 0,0,20,20", "fill 0,0,20,20 ff"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPaintBackend backend;
    TCanvas canvas(backend, {0, 0, 100, 80});
    canvas.Brush().SetColor(0xFF);
    canvas.HoldFills();
    c.draw(canvas);
    // A last fill may still be held at this point. Releasing it before the comparison is what lets
    // it appear in the list.
    canvas.ReleaseFills();
    EXPECT_EQ(backend.calls, c.calls);
  }
}

TEST(HeldFills, AreDrawnAtOnceWhenNotHeld) {
  RecordingPaintBackend backend;
  TCanvas canvas(backend, {0, 0, 100, 80});
  canvas.Brush().SetColor(0xFF);
  canvas.FillRect({0, 0, 20, 20});
  EXPECT_EQ(backend.calls, (std::vector<std::string>{"fill 0,0,20,20 ff"}));
  // The same rectangle in the same colour again: without holding, even a repeated fill must reach
  // the back end.
  canvas.FillRect({0, 0, 20, 20});
  EXPECT_EQ(backend.calls.size(), 2u);
}

}  // namespace
