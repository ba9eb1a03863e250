// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/teardown_watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>

namespace {

using std::chrono::milliseconds;

class TeardownWatchdogTest : public testing::Test {
 protected:
  // The watchdog's own thread runs beside the forked child: the child
  // starts afresh instead of forking a process with threads.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(TeardownWatchdogTest, AHungTeardownEndsTheProcessWithTheStatus) {
  EXPECT_EXIT(
      {
        const TeardownWatchdog watchdog(3, milliseconds(50));
        std::promise<void> never;
        never.get_future().wait();
      },
      testing::ExitedWithCode(3), "");
}

// Were the watchdog to miss the end of the teardown, it would end the
// process with its status once the limit passed.
TEST_F(TeardownWatchdogTest, ATeardownThatEndsLetsTheProcessGoOn) {
  EXPECT_EXIT(
      {
        { const TeardownWatchdog watchdog(3, milliseconds(2000)); }
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
