// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/form.h"
#include "tests/platform/core/probe_control.h"
#include "tests/support/form_driver.h"

namespace {

// Two small probes in far corners of a wide window, and a large one between
// them. The right one sits lower, so that the window system's region of the
// two splits the left one's rows.
class DirtyAreaTest : public testing::Test {
 protected:
  DirtyAreaTest() {
    form.SetClientWidth(400);
    form.SetClientHeight(100);
    left = new Probe(&form, &form, "left", log, {0, 0, 20, 20});
    middle = new Probe(&form, &form, "middle", log, {150, 0, 100, 100});
    right = new Probe(&form, &form, "right", log, {380, 10, 20, 20});
    ShowForm(form);
    log.clear();
  }

  bool Painted(const std::string& name) const {
    return std::find(log.begin(), log.end(), name + " paint") != log.end();
  }

  EventLog log;
  TForm form{nullptr};
  Probe *left, *middle, *right;
};

TEST_F(DirtyAreaTest, FarApartChangesDoNotPaintWhatLiesBetweenThem) {
  left->SetColor(clRed);
  right->SetColor(clBlue);
  ProcessEvents();
  EXPECT_TRUE(Painted("left"));
  EXPECT_TRUE(Painted("right"));
  EXPECT_FALSE(Painted("middle"));
}

// A button above a board, with a field beside it: the union of the two
// changes would take in the field.
TEST_F(DirtyAreaTest, ChangesAMarginApartDoNotPaintWhatLiesBesideThem) {
  auto* beside = new Probe(&form, &form, "beside", log, {60, 0, 20, 20});
  auto* band = new Probe(&form, &form, "band", log, {0, 30, 140, 70});
  beside->SetColor(clWhite);
  ProcessEvents();
  log.clear();
  left->SetColor(clRed);
  band->SetColor(clBlue);
  ProcessEvents();
  EXPECT_TRUE(Painted("left"));
  EXPECT_TRUE(Painted("band"));
  EXPECT_FALSE(Painted("beside"));
}

TEST_F(DirtyAreaTest, AnAreaOncePaintedTakesNewChangesAgain) {
  left->SetColor(clRed);
  right->SetColor(clBlue);
  ProcessEvents();
  log.clear();
  left->SetColor(0x00FF00);
  ProcessEvents();
  EXPECT_TRUE(Painted("left"));
  EXPECT_EQ(PixelAt(ScreenOf(form), 5, 5), QColor(Qt::green));
}

}  // namespace
