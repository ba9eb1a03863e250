// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/application.h"
#include "tests/support/headless_window_system.h"

// The unit suites' main: the application object over a window system that
// shows nothing, as the controls fire their events through it.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  TApplication application(std::make_unique<HeadlessWindowSystem>(), argc, argv);
  return RUN_ALL_TESTS();
}
