// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "platform/application.h"
#include "platform/qt/qt_window_system.h"
#include "tests/support/message_box_guard.h"

// The GUI suites' main: the offscreen platform unless told otherwise, and the
// application object, titled after the test program, and a guard against
// message boxes that no test waits for.
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  testing::InitGoogleTest(&argc, argv);
  TApplication application(std::make_unique<QtWindowSystem>(argc, argv), argc, argv);
  MessageBoxGuard guard;
  return RUN_ALL_TESTS();
}
