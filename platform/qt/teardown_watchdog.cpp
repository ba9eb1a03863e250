// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/teardown_watchdog.h"

#include <cstdlib>

TeardownWatchdog::TeardownWatchdog(int status, std::chrono::milliseconds limit)
    : watcher_([this, status, limit] { Watch(status, limit); }) {}

TeardownWatchdog::~TeardownWatchdog() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  finished_.notify_one();
  watcher_.join();
}

void TeardownWatchdog::Watch(int status, std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!finished_.wait_for(lock, limit, [this] { return done_; })) {
    // Nothing the hung teardown holds may run: no exit handlers, no
    // destructors.
    std::_Exit(status);
  }
}
