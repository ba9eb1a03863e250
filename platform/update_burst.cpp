// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/update_burst.h"

#include "platform/win_control.h"

// Raises the container's update depth for its own lifetime; the container must outlive it.
UpdateBurst::UpdateBurst(TWinControl& container) : container_(container) {
  container_.BeginUpdate();
}

UpdateBurst::~UpdateBurst() {
  container_.EndUpdate();
}
