// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Guards the teardown that runs while it lives: should that take longer
// than its limit, the process ends at once with the status given. A
// program whose work is done must not be kept running by a toolkit that
// hangs while it closes its connection.
class TeardownWatchdog {
 public:
  TeardownWatchdog(int status, std::chrono::milliseconds limit);
  ~TeardownWatchdog();

  TeardownWatchdog(const TeardownWatchdog&) = delete;
  TeardownWatchdog& operator=(const TeardownWatchdog&) = delete;

 private:
  void Watch(int status, std::chrono::milliseconds limit);

  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  std::thread watcher_;
};
